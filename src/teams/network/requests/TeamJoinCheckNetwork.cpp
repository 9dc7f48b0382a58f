/*
 * Turns the player's group list into a yes or no and shares it through TeamGeneralData.
 */
#include "teams/network/requests/TeamJoinCheckNetwork.h"

#include "platform/di/Injector.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void TeamJoinCheckNetwork::Inject(di::Injector& in) { in(_generalTeamNetworkManager)(_teamGeneralData); }

async::Task<bool> TeamJoinCheckNetwork::IsJoinedToATeam() {
  const backend::UserGroupList groups = co_await _generalTeamNetworkManager->ListSelfUserGroups();
  const bool isInTeam = HasTeamMembership(groups);
  // Stored before the task completes, so a caller that awaited the answer finds the same value
  // there.
  _teamGeneralData->SetIsInTeam(isInTeam);
  co_return isInTeam;
}

}  // namespace tilvane::teams
