/*
 * Initialize and Tick do nothing, so calling them changes no state.
 */
#include "live_events/InstantShowDownManager.h"

namespace tilvane::live_events {

void InstantShowDownManager::Initialize() {}
void InstantShowDownManager::Tick() {}

}  // namespace tilvane::live_events
