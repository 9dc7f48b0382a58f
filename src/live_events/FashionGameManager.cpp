#include "live_events/FashionGameManager.h"

namespace tilvane::live_events {

void FashionGameManager::Initialize() {}
void FashionGameManager::Tick() {}

}  // namespace tilvane::live_events
