#include "app/services/HotFixActionManager.h"

namespace tilvane::app {

void HotFixActionManager::Initialize() {}

}  // namespace tilvane::app
