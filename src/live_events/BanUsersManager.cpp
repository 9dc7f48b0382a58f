#include "live_events/BanUsersManager.h"

namespace tilvane::live_events {

void BanUsersManager::Initialize() {}

}  // namespace tilvane::live_events
