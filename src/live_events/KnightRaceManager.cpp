/*
 * Initialize and Tick do nothing, so calling them changes no state.
 */
#include "live_events/KnightRaceManager.h"

namespace tilvane::live_events {

void KnightRaceManager::Initialize() {}
void KnightRaceManager::Tick() {}

}  // namespace tilvane::live_events
