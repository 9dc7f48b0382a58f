#include "teams/TeamTopTeamsTournamentHandler.h"

namespace tilvane::teams {

void TeamTopTeamsTournamentHandler::Initialize() {}

}  // namespace tilvane::teams
