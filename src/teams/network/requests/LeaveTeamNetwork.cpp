/*
 * Sends the leave call without a payload and clears the local team state once the server has
 * accepted it. A failure leaves that state untouched. The returned task does not wait for either
 * outcome.
 */
#include "teams/network/requests/LeaveTeamNetwork.h"

#include "platform/di/Injector.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void LeaveTeamNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_playerTeamCurrentData)(_teamGeneralData);
}

async::Task<> LeaveTeamNetwork::LeaveTeam(std::function<void()> success,
                                          std::function<void(LeaveTeamErrorResponse)> failure) {
  _onSuccess = std::move(success);
  _onFailure = std::move(failure);
  async::Forget(_nakamaRequestSender->ExplicitRequest(
      TeamRPCIDs::LeaveTeamRPCID, Guarded([this](ErrorCode code) { OnFailure(code); }),
      Guarded([this](backend::RpcResult reply) { OnSuccess(reply); }), ScreenStart(), ScreenFinish()));
  return async::CompletedTask();
}

void LeaveTeamNetwork::OnSuccess(const backend::RpcResult&) {
  // JoinTeamNetwork and JoinedTeamNetwork store a group only when none is held, so without this
  // reset the old team would block the next one.
  _playerTeamCurrentData->Team.reset();
  _teamGeneralData->ClearCurrentTeam();
  _teamGeneralData->SetIsInTeam(false);
  // Runs last, so the callback already sees the player as teamless.
  if (_onSuccess) _onSuccess();
}

void LeaveTeamNetwork::OnFailure(const ErrorCode& code) {
  if (_onFailure) _onFailure(ToErrorValue<LeaveTeamErrorResponse>(code));
}

}  // namespace tilvane::teams
