#include "app/audio/MetaSfxManager.h"

namespace tilvane::app {

// Nothing plays before the sound catalogues arrive.
void MetaSfxManager::StopAll() {}

}  // namespace tilvane::app
