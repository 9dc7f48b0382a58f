// "create team" (map scene, under ICreateTeamNetwork), with the panel's loading mark; the creator leads the
// new team. On success, in this order: the player's groups are listed (without waiting for the connection)
// and the first entry goes into PlayerTeamCurrentData.Team; TeamGeneralData.CurrentTeam becomes the reply's
// team (name starred, leadership worked out); IsInTeam true; then onSuccess(). The team exists on the server
// by then, so a failed or empty listing still sets the team state and calls back (the entry waits for the
// next membership check). A refusal maps 4 and 5 to TeamNameDuplicate and PlayerInTeam, every other code
// (and a reply without `team`) to GeneralError; the team state is then unchanged. TeamCreated is raised only
// by the offline double (the screens hear the TeamCreated signal).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/core/Event.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class IJoinedTeamNetwork;
class PlayerTeamCurrentData;
class TeamGeneralData;

class ICreateTeamNetwork {
 public:
  virtual ~ICreateTeamNetwork() = default;
  virtual async::Task<> CreateTeam(TeamDTO createTeamDTO, std::function<void(CreateTeamErrorRespone)> onFailure,
                                   std::function<void()> onSuccess) = 0;
};

class ICreateTeamNetworkResponse {
 public:
  virtual ~ICreateTeamNetworkResponse() = default;
  virtual core::Event<TeamDTO>& TeamCreated() = 0;
};

class CreateTeamNetwork final : public ICreateTeamNetwork, public ICreateTeamNetworkResponse, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<ICreateTeamNetwork, ICreateTeamNetworkResponse>;
  void Inject(di::Injector& in);
  async::Task<> CreateTeam(TeamDTO createTeamDTO, std::function<void(CreateTeamErrorRespone)> onFailure,
                           std::function<void()> onSuccess) override;
  core::Event<TeamDTO>& TeamCreated() override { return _teamCreated; }
  // A user's groups (limit 1, no state filter); without an id the session user's.
  async::Task<backend::UserGroupList> ListUserGroups(std::optional<std::string> userId = std::nullopt);

 private:
  async::Task<> OnSuccess(backend::RpcResult reply);
  void OnFailure(const ErrorCode& code);

  core::Event<TeamDTO> _teamCreated;
  server::ServerData* _serverData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  IJoinedTeamNetwork* _joinedTeamNetwork = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  std::function<void()> _onSuccess;
  std::function<void(CreateTeamErrorRespone)> _onFailure;
};

}  // namespace tilvane::teams
