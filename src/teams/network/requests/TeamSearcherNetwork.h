// "search team" by name (map scene, under ITeamSearcherNetwork), with screen loading. A reply with `Teams`
// comes back without the teams the player reported, each cleaned by GetFilteredTeam; one without `Teams` is
// passed on without a list (the search shows its no-result hint). Any failure calls onFailure().
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class BadWordsFilterManager;
class TeamFilterManager;

class ITeamSearcherNetwork {
 public:
  virtual ~ITeamSearcherNetwork() = default;
  virtual async::Task<> SearchTeam(TeamSearchDTO searchDTO, std::function<void(TeamSearchResponeDTO)> onSuccess,
                                   std::function<void()> onFailure) = 0;
};

class TeamSearcherNetwork final : public ITeamSearcherNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<ITeamSearcherNetwork>;
  void Inject(di::Injector& in);
  async::Task<> SearchTeam(TeamSearchDTO searchDTO, std::function<void(TeamSearchResponeDTO)> onSuccess,
                           std::function<void()> onFailure) override;

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure();

  const TeamFilterManager* _teamFilterManager = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::function<void(TeamSearchResponeDTO)> _onSuccess;
  std::function<void()> _onFailure;
};

}  // namespace tilvane::teams
