#include "live_events/CatEventFlowersTimerManager.h"

namespace tilvane::live_events {

void CatEventFlowersTimerManager::Initialize() {}
void CatEventFlowersTimerManager::Tick() {}

}  // namespace tilvane::live_events
