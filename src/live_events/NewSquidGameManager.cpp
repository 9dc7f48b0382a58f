#include "live_events/NewSquidGameManager.h"

namespace tilvane::live_events {

void NewSquidGameManager::Initialize() {}
void NewSquidGameManager::Tick() {}

}  // namespace tilvane::live_events
