/*
 * Initialize is empty, so calling it has no effect.
 */
#include "live_events/MedalRaceTournamentHandler.h"

namespace tilvane::live_events {

void MedalRaceTournamentHandler::Initialize() {}

}  // namespace tilvane::live_events
