// "recommend groups" for the player's level (map scene, under IJoinableTeamsNetwork), with the panel's
// loading mark. The teams come back without those the player reported, each cleaned by GetFilteredTeam; a
// reply without `groups` is an empty list. Any failure calls onFailure() without a value.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;
class TeamFilterManager;

class IJoinableTeamsNetwork {
 public:
  virtual ~IJoinableTeamsNetwork() = default;
  virtual async::Task<> GetJoinableTeams(int level, std::function<void(RecommendTeamsReponseDTO)> onSuccess,
                                         std::function<void()> onFailure) = 0;
};

class JoinableTeamsNetwork final : public IJoinableTeamsNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IJoinableTeamsNetwork>;
  void Inject(di::Injector& in);
  async::Task<> GetJoinableTeams(int level, std::function<void(RecommendTeamsReponseDTO)> onSuccess,
                                 std::function<void()> onFailure) override;

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure();

  const TeamFilterManager* _teamFilterManager = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(RecommendTeamsReponseDTO)> _onSuccess;
  std::function<void()> _onFailure;
};

}  // namespace tilvane::teams
