/*
 * Gives the start and per-frame hooks empty bodies.
 */
#include "live_events/NewMissionManager.h"

namespace tilvane::live_events {

void NewMissionManager::Initialize() {}
void NewMissionManager::Tick() {}

}  // namespace tilvane::live_events
