#include "live_events/SquidGameManager.h"

namespace tilvane::live_events {

void SquidGameManager::Initialize() {}
void SquidGameManager::Tick() {}

}  // namespace tilvane::live_events
