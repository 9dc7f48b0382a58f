/*
 * Starting and disposing do nothing, so neither touches the event state.
 */
#include "live_events/SuperBallManager.h"

namespace tilvane::live_events {

void SuperBallManager::Initialize() {}
void SuperBallManager::Dispose() {}

}  // namespace tilvane::live_events
