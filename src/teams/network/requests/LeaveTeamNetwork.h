// "leave team" (map scene, under ILeaveTeamNetwork), with screen loading. On success the player's team is
// cleared (PlayerTeamCurrentData.Team, TeamGeneralData.CurrentTeam, then IsInTeam false) before `success`
// runs; a refusal maps the server's code to LeaveTeamErrorResponse (a failed call, "0", is GeneralError).
// TeamLeft is never raised by this class (the screens hear the TeamLeft signal); its offline double does.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/core/Event.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class PlayerTeamCurrentData;
class TeamGeneralData;

class ILeaveTeamNetwork {
 public:
  virtual ~ILeaveTeamNetwork() = default;
  virtual async::Task<> LeaveTeam(std::function<void()> success,
                                  std::function<void(LeaveTeamErrorResponse)> failure) = 0;
};

class ILeaveTeamNetworkResponse {
 public:
  virtual ~ILeaveTeamNetworkResponse() = default;
  virtual core::Event<>& TeamLeft() = 0;
};

class LeaveTeamNetwork final : public ILeaveTeamNetwork, public ILeaveTeamNetworkResponse, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<ILeaveTeamNetwork, ILeaveTeamNetworkResponse>;
  void Inject(di::Injector& in);
  async::Task<> LeaveTeam(std::function<void()> success, std::function<void(LeaveTeamErrorResponse)> failure) override;
  core::Event<>& TeamLeft() override { return _teamLeft; }

 private:
  void OnSuccess(const backend::RpcResult& reply);
  void OnFailure(const ErrorCode& code);

  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  core::Event<> _teamLeft;
  std::function<void()> _onSuccess;
  std::function<void(LeaveTeamErrorResponse)> _onFailure;
};

}  // namespace tilvane::teams
