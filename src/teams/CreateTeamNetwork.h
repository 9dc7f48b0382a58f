// The map scene's "create team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/ICreateTeamNetwork.h"

namespace tilvane::teams {

class CreateTeamNetwork final : public ICreateTeamNetwork {
 public:
  async::Task<> CreateTeam(TeamDTO, std::function<void(CreateTeamErrorRespone)> onFailure, std::function<void()>) override {
    if (onFailure) onFailure(CreateTeamErrorRespone::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
