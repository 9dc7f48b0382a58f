/*
 * Clears the three treasure flags together; CurrentTreasureData keeps its values through a reset.
 */
#include "live_events/IslandTreasureManager.h"

namespace tilvane::live_events {

void IslandTreasureManager::Initialize() {}

void IslandTreasureManager::ResetTreasureData() {
  ShouldUnlockCurrentTreasure = false;
  IsActiveAtMap = false;
  IsActiveAtLevel = false;
}

}  // namespace tilvane::live_events
