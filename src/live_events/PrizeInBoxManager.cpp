#include "live_events/PrizeInBoxManager.h"

namespace tilvane::live_events {

void PrizeInBoxManager::Initialize() {}
void PrizeInBoxManager::Tick() {}

}  // namespace tilvane::live_events
