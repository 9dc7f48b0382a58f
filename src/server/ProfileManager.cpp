#include "server/ProfileManager.h"

namespace tilvane::server {

void ProfileManager::Initialize() {}

}  // namespace tilvane::server
