/*
 * Sends the leader's edited team and passes on only the outcome: the error code mapped to
 * EditTeamErrorResponse, or a bare success whose reply body is not read. EditTeam returns before
 * the reply arrives, so completion shows only through the callbacks.
 */
#include "teams/network/requests/EditTeamNetwork.h"

namespace tilvane::teams {

async::Task<> EditTeamNetwork::EditTeam(TeamDTO teamDTO, std::function<void(EditTeamErrorResponse)> onFailure,
                                        std::function<void()> onSuccess) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      teamDTO, TeamRPCIDs::EditTeamRPCID,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(ToErrorValue<EditTeamErrorResponse>(code));
      }),
      Guarded([this](backend::RpcResult) {
        if (_onSuccess) _onSuccess();
      }),
      ScreenStart(), ScreenFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
