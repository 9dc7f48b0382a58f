/*
 * Both lifecycle methods are empty; the race's state is untouched by them.
 */
#include "live_events/SpaceRaceManager.h"

namespace tilvane::live_events {

void SpaceRaceManager::Initialize() {}
void SpaceRaceManager::Tick() {}

}  // namespace tilvane::live_events
