#include "live_events/instant_showdown/InstantShowDownManager.h"

namespace tilvane::live_events {

void InstantShowDownManager::Initialize() {}
void InstantShowDownManager::Tick() {}

}  // namespace tilvane::live_events
