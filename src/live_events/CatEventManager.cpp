#include "live_events/CatEventManager.h"

namespace tilvane::live_events {

void CatEventManager::Initialize() {}
void CatEventManager::Tick() {}

}  // namespace tilvane::live_events
