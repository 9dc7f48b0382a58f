#include "server/LiveGeneralConfigManager.h"

namespace tilvane::server {

void LiveGeneralConfigManager::Initialize() {}

}  // namespace tilvane::server
