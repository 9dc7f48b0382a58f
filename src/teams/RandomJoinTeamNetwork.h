// The map scene's "get random team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IRandomJoinTeamNetwork.h"

namespace tilvane::teams {

class RandomJoinTeamNetwork final : public IRandomJoinTeamNetwork {
 public:
  async::Task<> GetRandomTeam(std::function<void(Team)>, std::function<void()> onFailure) override {
    if (onFailure) onFailure();
    co_return;
  }
};

}  // namespace tilvane::teams
