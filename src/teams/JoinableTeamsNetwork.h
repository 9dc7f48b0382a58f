// The map scene's "recommend groups" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IJoinableTeamsNetwork.h"

namespace tilvane::teams {

class JoinableTeamsNetwork final : public IJoinableTeamsNetwork {
 public:
  async::Task<> GetJoinableTeams(int, std::function<void(RecommendTeamsReponseDTO)>, std::function<void()> onFailure) override {
    if (onFailure) onFailure();
    co_return;
  }
};

}  // namespace tilvane::teams
