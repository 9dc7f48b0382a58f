#include "teams/TeamsTournamentManager.h"

namespace tilvane::teams {

void TeamsTournamentManager::Initialize() {}
void TeamsTournamentManager::Tick() {}

}  // namespace tilvane::teams
