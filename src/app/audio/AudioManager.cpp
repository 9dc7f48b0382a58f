#include "app/audio/AudioManager.h"

namespace tilvane::app {

AudioManager::~AudioManager() = default;

}  // namespace tilvane::app
