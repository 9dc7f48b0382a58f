#include "live_events/RocketCannonManager.h"

namespace tilvane::live_events {

void RocketCannonManager::Initialize() {}
void RocketCannonManager::Tick() {}

}  // namespace tilvane::live_events
