#include "level_scene/HintUsePowerUpManager.h"

namespace tilvane::level {

void HintUsePowerUpManager::Initialize() {}

}  // namespace tilvane::level
