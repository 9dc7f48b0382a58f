// "get random team" (map scene, under IRandomJoinTeamNetwork), with screen loading. Its task completes after
// the reply has been handled. Success gives the reply's `Team`, cleaned by GetFilteredTeam; a refusal is
// logged as "Random Team Search error code: <member>" and, like every failure (a reply without `Team`
// included), calls onFailure() without a value.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;

class IRandomJoinTeamNetwork {
 public:
  virtual ~IRandomJoinTeamNetwork() = default;
  virtual async::Task<> GetRandomTeam(std::function<void(Team)> onSuccess, std::function<void()> onFailure) = 0;
};

class RandomJoinTeamNetwork final : public IRandomJoinTeamNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IRandomJoinTeamNetwork>;
  void Inject(di::Injector& in);
  async::Task<> GetRandomTeam(std::function<void(Team)> onSuccess, std::function<void()> onFailure) override;

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure(const ErrorCode& code);

  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(Team)> _onSuccess;
  std::function<void()> _onFailure;
};

const char* ToString(RandomTeamErrorResponse value);

}  // namespace tilvane::teams
