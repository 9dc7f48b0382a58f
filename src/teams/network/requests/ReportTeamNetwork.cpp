/*
 * Reports a team and hands its id back on success without reading the reply. One set of members
 * holds the callbacks and the id, so a new call replaces all three.
 */
#include "teams/network/requests/ReportTeamNetwork.h"

namespace tilvane::teams {

async::Task<> ReportTeamNetwork::ReportTeam(std::string teamId, std::function<void(std::string)> success,
                                            std::function<void(ReportTeamErrorResponse)> failure) {
  _onSuccess = std::move(success);
  _onFailure = std::move(failure);
  // The copy has to come before teamId is moved into the payload.
  _tempId = teamId;
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      ReportTeamDTO{std::move(teamId)}, TeamRPCIDs::ReportTeamRPCID,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(ToErrorValue<ReportTeamErrorResponse>(code));
      }),
      Guarded([this](backend::RpcResult) {
        if (_onSuccess) _onSuccess(_tempId);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
