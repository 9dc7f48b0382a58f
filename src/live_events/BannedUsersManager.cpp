#include "live_events/BannedUsersManager.h"

namespace tilvane::live_events {

void BannedUsersManager::Initialize() {}

}  // namespace tilvane::live_events
