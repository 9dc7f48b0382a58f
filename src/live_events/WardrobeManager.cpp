#include "live_events/WardrobeManager.h"

namespace tilvane::live_events {

void WardrobeManager::Initialize() {}

}  // namespace tilvane::live_events
