#include "app/services/UpdateManager.h"

namespace tilvane::app {

void UpdateManager::Initialize() {}

}  // namespace tilvane::app
