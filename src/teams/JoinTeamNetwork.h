// The map scene's "join team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IJoinTeamNetwork.h"

namespace tilvane::teams {

class JoinTeamNetwork final : public IJoinTeamNetwork {
 public:
  async::Task<> JoinTeam(std::string, std::function<void(TeamDataResponse)>, std::function<void(JoinTeamErrorResponse)> onFailure) override {
    if (onFailure) onFailure(JoinTeamErrorResponse::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
