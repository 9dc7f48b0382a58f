/*
 * Fetches one team by id, runs its texts through the bad words filter and hands the reply to the
 * caller. GetTeamInfo returns at once, its last argument is not used, and errors are passed on as
 * raw codes.
 */
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"

#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {

void GetAnyTeamInfoNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_badWordsFilterManager);
}

async::Task<> GetAnyTeamInfoNetwork::GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                                 std::function<void(ErrorCode)> onFailure, std::string teamId,
                                                 std::string) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      GetTeamDataDTO{std::move(teamId)}, TeamRPCIDs::GetTeamDataRPCID,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(code);
      }),
      Guarded([this](backend::RpcResult reply) {
        auto response = ReadReply<TeamDataResponse>(TeamRPCIDs::GetTeamDataRPCID, reply.Payload);
        // A reply that parses but lacks "team" would otherwise show an empty team.
        if (!response || !HasField(reply.Payload, "team")) {
          if (_onFailure) _onFailure(ErrorCode{"0"});
          return;
        }
        // Must come before the callback, which takes the response by move.
        _badWordsFilterManager->GetFilteredTeam(response->team);
        if (_onSuccess) _onSuccess(std::move(*response));
      }),
      ScreenStart(), ScreenFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
