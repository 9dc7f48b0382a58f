#include "teams/TeamTopPlayersTournamentHandler.h"

namespace tilvane::teams {

void TeamTopPlayersTournamentHandler::Initialize() {}

}  // namespace tilvane::teams
