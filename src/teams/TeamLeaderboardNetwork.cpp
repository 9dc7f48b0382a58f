/*
 * Sends a score and a level in one request and passes the outcome to the caller's callbacks,
 * either of which may be empty.
 */
#include "teams/TeamLeaderboardNetwork.h"

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::teams {

void TeamLeaderboardNetwork::Inject(di::Injector& in) { in(_nakamaRequestSender); }

async::Task<> TeamLeaderboardNetwork::SubmitTeamLeaderboardScore(std::function<void()> onSuccess,
                                                                 std::function<void(ErrorCode)> onFailure,
                                                                 int submittingScore, int submittingLevel) {
  async::Forget(_nakamaRequestSender->ImplicitPayloadSend(
      SetTopTeamsScoreDTO{submittingScore, submittingLevel}, TeamRPCIDs::SetTeamTopTeamsScore,
      Guarded([onFailure](ErrorCode code) {
        if (onFailure) onFailure(code);
      }),
      Guarded([onSuccess](const backend::RpcResult& reply) {
        // The reply text is only logged, not parsed, so whatever the sender reports as a success
        // runs onSuccess.
        app::LogHelper::WriteLog("[Team]: set score answered " + reply.Payload);
        if (onSuccess) onSuccess();
      })));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
