// The map scene's "search team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/ITeamSearcherNetwork.h"

namespace tilvane::teams {

class TeamSearcherNetwork final : public ITeamSearcherNetwork {
 public:
  async::Task<> SearchTeam(TeamSearchDTO, std::function<void(TeamSearchResponeDTO)>, std::function<void()> onFailure) override {
    if (onFailure) onFailure();
    co_return;
  }
};

}  // namespace tilvane::teams
