#include "server/HybridConfigManager.h"

namespace tilvane::server {

void HybridConfigManager::Initialize() {}

}  // namespace tilvane::server
