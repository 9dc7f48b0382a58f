/*
 * Answers two questions from the same group listing: whether the player has a membership, and what
 * the full record of the first listed group is. GetTeamInfo awaits the listing, sends a second
 * request with the group id found there, and leaves its reply to OnSuccess or OnFailure. The two
 * callbacks are stored before the first wait, so a later call replaces them.
 */
#include "teams/network/requests/JoinedTeamNetwork.h"

#include <exception>
#include <optional>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void JoinedTeamNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_generalTeamNetworkManager)(_playerTeamCurrentData)(_badWordsFilterManager);
}

async::Task<bool> JoinedTeamNetwork::IsStillInTeam() {
  // There is no try block here, so a listing error reaches whoever awaits the task.
  const backend::UserGroupList groups = co_await _generalTeamNetworkManager->ListSelfUserGroups();
  co_return HasTeamMembership(groups);
}

async::Task<bool> JoinedTeamNetwork::GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                                 std::function<void(ErrorCode)> onFailure, bool isExplicit,
                                                 Loading startLoading, Loading finishLoading) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  const auto alive = Alive();
  std::optional<backend::UserGroup> entry;
  try {
    const backend::UserGroupList groups = co_await _generalTeamNetworkManager->ListSelfUserGroups();
    // An empty list and a first entry with an empty group id are treated alike: without an id
    // there is nothing to ask for.
    if (!groups.UserGroups.empty() && !groups.UserGroups.front().Group.Id.empty()) entry = groups.UserGroups.front();
  } catch (const std::exception&) {
    entry.reset();
  }
  // The object may have gone during the listing, so neither its fields nor its callbacks are used
  // then.
  if (!alive.lock()) co_return false;
  if (!entry) {
    app::LogHelper::WriteLog("Failed to List self user groups.");
    if (_onFailure) _onFailure(ErrorCode{"0"});
    co_return false;
  }
  // The request below uses the listed entry, not the stored one: with group A stored and B listed
  // first, A stays stored and B is requested.
  if (!_playerTeamCurrentData->Team) _playerTeamCurrentData->Team = entry;
  GetTeamDataDTO dto{entry->Group.Id};
  auto failure = Guarded([this](ErrorCode code) { OnFailure(code); });
  auto success = Guarded([this](backend::RpcResult reply) { OnSuccess(reply); });
  if (isExplicit) {
    // Each half is filled in by itself, so a caller can give its own start and still get the
    // default finish.
    if (!startLoading) startLoading = PopupStart();
    if (!finishLoading) finishLoading = PopupFinish();
    async::Forget(_nakamaRequestSender->ExplicitPayloadSend(dto, TeamRPCIDs::GetTeamDataRPCID, std::move(failure),
                                                            std::move(success), std::move(startLoading),
                                                            std::move(finishLoading)));
  } else {
    async::Forget(_nakamaRequestSender->ImplicitPayloadSend(dto, TeamRPCIDs::GetTeamDataRPCID, std::move(failure),
                                                            std::move(success)));
  }
  // True means the request was handed to the sender; it may still fail later through onFailure.
  co_return true;
}

void JoinedTeamNetwork::OnSuccess(const backend::RpcResult& reply) {
  auto response = ReadReply<TeamDataResponse>(TeamRPCIDs::GetTeamDataRPCID, reply.Payload);
  if (!response || !HasField(reply.Payload, "team")) return OnFailure(ErrorCode{"0"});
  _badWordsFilterManager->GetFilteredTeam(response->team);
  if (_onSuccess) _onSuccess(std::move(*response));
}

void JoinedTeamNetwork::OnFailure(const ErrorCode& code) {
  if (_onFailure) _onFailure(code);
}

}  // namespace tilvane::teams
