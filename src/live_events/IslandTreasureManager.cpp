#include "live_events/IslandTreasureManager.h"

namespace tilvane::live_events {

void IslandTreasureManager::Initialize() {}

}  // namespace tilvane::live_events
