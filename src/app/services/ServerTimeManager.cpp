#include "app/services/ServerTimeManager.h"

namespace tilvane::app {

void ServerTimeManager::Initialize() {}

}  // namespace tilvane::app
