#include "live_events/NewSquidGameMissionsManager.h"

namespace tilvane::live_events {

void NewSquidGameMissionsManager::Initialize() {}

}  // namespace tilvane::live_events
