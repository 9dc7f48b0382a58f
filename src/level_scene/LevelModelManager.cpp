/*
 * Both lifecycle hooks are empty: initializing or disposing this object changes nothing.
 */
#include "level_scene/LevelModelManager.h"

namespace tilvane::level {

void LevelModelManager::Initialize() {}
void LevelModelManager::Dispose() {}

}  // namespace tilvane::level
