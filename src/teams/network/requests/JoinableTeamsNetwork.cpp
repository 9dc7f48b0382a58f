/*
 * Requests recommended teams for a level, removes and cleans entries, and hands over the rest.
 * Refusals and unreadable replies both end in OnFailure, which drops the error code. The callbacks
 * sit in fields until the reply, so a new call replaces them.
 */
#include "teams/network/requests/JoinableTeamsNetwork.h"

#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/TeamFilterManager.h"

namespace tilvane::teams {

void JoinableTeamsNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_teamFilterManager)(_badWordsFilterManager);
}

async::Task<> JoinableTeamsNetwork::GetJoinableTeams(int level, std::function<void(RecommendTeamsReponseDTO)> onSuccess,
                                                     std::function<void()> onFailure) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      JoinableTeamsDTO{level}, TeamRPCIDs::RecommendTeamsRPCID, Guarded([this](ErrorCode) { OnFailure(); }),
      Guarded([this](backend::RpcResult reply) { OnSuccess(reply); }), PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

void JoinableTeamsNetwork::OnSuccess(const backend::RpcResult& reply) {
  auto response = ReadReply<RecommendTeamsReponseDTO>(TeamRPCIDs::RecommendTeamsRPCID, reply.Payload);
  if (!response) return OnFailure();
  // Removal goes first, so teams taken out are not filtered for nothing: of five groups with two
  // reported, three are cleaned.
  _teamFilterManager->RemoveBannedTeams(response->groups);
  // The reference matters: GetFilteredTeam edits the team in place, and a copy would leave the
  // reply unchanged.
  for (Team& team : response->groups) _badWordsFilterManager->GetFilteredTeam(team);
  if (_onSuccess) _onSuccess(std::move(*response));
}

void JoinableTeamsNetwork::OnFailure() {
  if (_onFailure) _onFailure();
}

}  // namespace tilvane::teams
