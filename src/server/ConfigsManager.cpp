#include "server/ConfigsManager.h"

namespace tilvane::server {

void ConfigsManager::Initialize() {}

}  // namespace tilvane::server
