// "join team" with the player's current level (map scene, under IJoinTeamNetwork), with screen loading.
//
// On success, in this order: the player's groups are listed and the first entry is stored in
// PlayerTeamCurrentData.Team unless one is held already; TeamGeneralData.CurrentTeam becomes the reply's
// team (name starred), IsInTeam true; then onSuccess(reply). The server has accepted the join by then, so a
// failed or empty listing still sets the team state and calls back (PlayerTeamCurrentData.Team then waits for
// the next membership check). A reply without `team` is a failure (GeneralError), as is a failed call ("0").
// A closed team answers 9, PrivateGroupRequestSent: a request was recorded and the player stays out.
// TeamJoined is raised only by the offline double.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/core/Event.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class GeneralTeamNetworkManager;
class PlayerTeamCurrentData;
class TeamGeneralData;

class IJoinTeamNetwork {
 public:
  virtual ~IJoinTeamNetwork() = default;
  virtual async::Task<> JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess,
                                 std::function<void(JoinTeamErrorResponse)> onFailure) = 0;
  virtual core::Event<int>& TeamJoined() = 0;
};

class JoinTeamNetwork final : public IJoinTeamNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IJoinTeamNetwork>;
  void Inject(di::Injector& in);
  async::Task<> JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess,
                         std::function<void(JoinTeamErrorResponse)> onFailure) override;
  core::Event<int>& TeamJoined() override { return _teamJoined; }

 private:
  async::Task<> OnSuccess(backend::RpcResult reply);
  void OnFailure(const ErrorCode& code);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  GeneralTeamNetworkManager* _generalTeamNetworkManager = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  core::Event<int> _teamJoined;
  std::function<void(TeamDataResponse)> _onSuccess;
  std::function<void(JoinTeamErrorResponse)> _onFailure;
};

}  // namespace tilvane::teams
