#include "server/DDADataManager.h"

namespace tilvane::server {

void DDADataManager::Initialize() {}

}  // namespace tilvane::server
