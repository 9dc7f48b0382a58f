#include "server/GoogleSignInManager.h"

namespace tilvane::server {

void GoogleSignInManager::Initialize() {}

}  // namespace tilvane::server
