#include "app/audio/MusicManager.h"

namespace tilvane::app {

void MusicManager::Initialize() {}

}  // namespace tilvane::app
