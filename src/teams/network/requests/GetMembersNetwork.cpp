/*
 * Sends the member request and keeps the two callbacks in fields until the reply arrives. The
 * returned task is already complete, so awaiting it does not wait for the members. A later call
 * replaces the stored callbacks.
 */
#include "teams/network/requests/GetMembersNetwork.h"

#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {

void GetMembersNetwork::Inject(di::Injector& in) {
  // The sender is injected here directly, without InjectBase, and the loading pair comes from the
  // caller.
  in(_nakamaRequestSender)(_badWordsFilterManager);
}

async::Task<> GetMembersNetwork::GetTeamMembers(TeamMembersDTO teamMembersDTO,
                                                std::function<void(TeamMembersResponseDTO)> onSuccess,
                                                std::function<void(GetTeamMembersErrorRespone)> onFailure,
                                                Loading startLoading, Loading finishLoading) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      teamMembersDTO, TeamRPCIDs::GetTeamMembersRPCID, Guarded([this](ErrorCode code) { OnFailure(code); }),
      Guarded([this](backend::RpcResult reply) { OnSuccess(reply); }), std::move(startLoading),
      std::move(finishLoading)));
  return async::CompletedTask();
}

void GetMembersNetwork::OnSuccess(const backend::RpcResult& reply) {
  auto response = ReadReply<TeamMembersResponseDTO>(TeamRPCIDs::GetTeamMembersRPCID, reply.Payload);
  // An unreadable reply arrives through the success path and has no server code to map, so the
  // error value is given directly.
  if (!response) {
    if (_onFailure) _onFailure(GetTeamMembersErrorRespone::GeneralError);
    return;
  }
  // The loop and the receiver can then dereference `members` without a check.
  if (!response->members) response->members.emplace();
  for (TeamMember& member : *response->members)
    member.user.displayName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(member.user.displayName);
  if (_onSuccess) _onSuccess(std::move(*response));
}

void GetMembersNetwork::OnFailure(const ErrorCode& code) {
  if (_onFailure) _onFailure(ToErrorValue<GetTeamMembersErrorRespone>(code));
}

}  // namespace tilvane::teams
