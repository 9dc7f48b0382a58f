/*
 * Both lifecycle methods have empty bodies, so calling them changes nothing.
 */
#include "live_events/RewardPassManager.h"

namespace tilvane::live_events {

void RewardPassManager::Initialize() {}
void RewardPassManager::Tick() {}

}  // namespace tilvane::live_events
