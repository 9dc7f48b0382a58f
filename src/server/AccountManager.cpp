#include "server/AccountManager.h"

namespace tilvane::server {

void AccountManager::Initialize() {}

}  // namespace tilvane::server
