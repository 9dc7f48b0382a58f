#include "live_events/MedalRaceManager.h"

namespace tilvane::live_events {

void MedalRaceManager::Initialize() {}
void MedalRaceManager::Tick() {}

}  // namespace tilvane::live_events
