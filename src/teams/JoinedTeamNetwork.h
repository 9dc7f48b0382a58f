// A team request of the map scene, bound under IJoinedTeamNetwork. Until the request arrives it knows of no
// team: the player is in none.
#pragma once
#include "teams/IJoinedTeamNetwork.h"

namespace tilvane::teams {

class JoinedTeamNetwork final : public IJoinedTeamNetwork {
 public:
  async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)>, std::function<void(ErrorCode)> onFailure, bool,
                                Loading, Loading) override {
    if (onFailure) onFailure(ErrorCode{"0"});
    co_return false;
  }
  async::Task<bool> IsStillInTeam() override { co_return false; }
};

}  // namespace tilvane::teams
