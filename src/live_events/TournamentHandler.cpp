/*
 * Initialize has an empty body, so calling it changes nothing.
 */
#include "live_events/TournamentHandler.h"

namespace tilvane::live_events {

void TournamentHandler::Initialize() {}

}  // namespace tilvane::live_events
