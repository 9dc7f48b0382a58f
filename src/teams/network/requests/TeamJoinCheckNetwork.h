// Whether the player belongs to a team (application scope): lists the player's groups and stores the answer
// in TeamGeneralData.IsInTeam. A failed listing faults the task and leaves IsInTeam as it was.
#pragma once
#include "platform/async/Task.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class GeneralTeamNetworkManager;
class TeamGeneralData;

class TeamJoinCheckNetwork {
 public:
  void Inject(di::Injector& in);
  async::Task<bool> IsJoinedToATeam();

 private:
  GeneralTeamNetworkManager* _generalTeamNetworkManager = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
};

}  // namespace tilvane::teams
