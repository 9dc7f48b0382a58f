#include "app/services/IsolateModeManager.h"

namespace tilvane::app {

void IsolateModeManager::Initialize() {}

}  // namespace tilvane::app
