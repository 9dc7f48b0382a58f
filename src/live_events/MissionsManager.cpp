#include "live_events/MissionsManager.h"

namespace tilvane::live_events {

void MissionsManager::Initialize() {}
void MissionsManager::Tick() {}

}  // namespace tilvane::live_events
