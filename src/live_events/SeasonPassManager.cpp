/*
 * Both lifecycle methods have empty bodies, so calling them changes nothing.
 */
#include "live_events/SeasonPassManager.h"

namespace tilvane::live_events {

void SeasonPassManager::Initialize() {}
void SeasonPassManager::Tick() {}

}  // namespace tilvane::live_events
