#include "live_events/SquidGameMissionsManager.h"

namespace tilvane::live_events {

void SquidGameMissionsManager::Initialize() {}

}  // namespace tilvane::live_events
