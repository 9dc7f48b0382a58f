/*
 * Filters a team list in place by comparing each team's report data with the player's user name.
 */
#include "teams/network/requests/TeamFilterManager.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "teams/state/NakamaUtils.h"

namespace tilvane::teams {

void TeamFilterManager::Inject(di::Injector& in) { in(_nakamaUtils); }

std::vector<Team>& TeamFilterManager::RemoveBannedTeams(std::vector<Team>& teams) const {
  const std::string player = _nakamaUtils->GetNakamaUserName();
  std::erase_if(teams, [&](const Team& team) {
    // A team without metadata carries no report data and stays; a missing reportedList likewise
    // keeps the team unless isReported is set.
    if (!team.metaData) return false;
    if (team.metaData->isReported) return true;
    const auto& reporters = team.metaData->reportedList;
    return reporters && std::find(reporters->begin(), reporters->end(), player) != reporters->end();
  });
  return teams;
}

}  // namespace tilvane::teams
