/*
 * Sends a team search and hands the cleaned reply, or the failure, to the caller's callbacks.
 * There is one pair of callbacks, so a later search also takes over the reply of an earlier one
 * still out.
 */
#include "teams/network/requests/TeamSearcherNetwork.h"

#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/TeamFilterManager.h"

namespace tilvane::teams {

void TeamSearcherNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_teamFilterManager)(_badWordsFilterManager);
}

async::Task<> TeamSearcherNetwork::SearchTeam(TeamSearchDTO searchDTO,
                                              std::function<void(TeamSearchResponeDTO)> onSuccess,
                                              std::function<void()> onFailure) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      searchDTO, TeamRPCIDs::TeamSearchRPCID, Guarded([this](ErrorCode) { OnFailure(); }),
      Guarded([this](backend::RpcResult reply) { OnSuccess(reply); }), ScreenStart(), ScreenFinish()));
  // The task is complete at once: awaiting it does not wait for the reply, which comes only
  // through the callbacks.
  return async::CompletedTask();
}

void TeamSearcherNetwork::OnSuccess(const backend::RpcResult& reply) {
  auto response = ReadReply<TeamSearchResponeDTO>(TeamRPCIDs::TeamSearchRPCID, reply.Payload);
  if (!response) return OnFailure();
  if (response->Teams) {
    // Reported teams go first, so the word filter runs only on those that stay.
    _teamFilterManager->RemoveBannedTeams(*response->Teams);
    for (Team& team : *response->Teams) _badWordsFilterManager->GetFilteredTeam(team);
  }
  if (_onSuccess) _onSuccess(std::move(*response));
}

void TeamSearcherNetwork::OnFailure() {
  if (_onFailure) _onFailure();
}

}  // namespace tilvane::teams
