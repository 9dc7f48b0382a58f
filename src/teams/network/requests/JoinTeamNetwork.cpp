/*
 * Sends the join call, then finishes the join in a second coroutine that lists the player's groups
 * before it touches the team state. JoinTeam returns a completed task, so the result comes through
 * the stored callbacks.
 */
#include "teams/network/requests/JoinTeamNetwork.h"

#include <exception>
#include <optional>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void JoinTeamNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_playerPrefsManager)(_generalTeamNetworkManager)(_playerTeamCurrentData)(_teamGeneralData);
}

async::Task<> JoinTeamNetwork::JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess,
                                        std::function<void(JoinTeamErrorResponse)> onFailure) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  // Without loaded game data the level is sent as 0.
  const int level = _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      JoinTeamDTO{std::move(teamID), level}, TeamRPCIDs::JoinTeamRPCID,
      Guarded([this](ErrorCode code) { OnFailure(code); }),
      Guarded([this](backend::RpcResult reply) { async::Forget(OnSuccess(std::move(reply))); }), ScreenStart(),
      ScreenFinish()));
  return async::CompletedTask();
}

async::Task<> JoinTeamNetwork::OnSuccess(backend::RpcResult reply) {
  auto response = ReadReply<TeamDataResponse>(TeamRPCIDs::JoinTeamRPCID, reply.Payload);
  // A reply can parse and still lack its team, so the raw payload is checked as well.
  if (!response || !HasField(reply.Payload, "team")) {
    if (response) app::LogHelper::WriteError("[JoinTeamNetwork]: the reply of \"join team\" has no team");
    OnFailure(ErrorCode{"-"});
    co_return;
  }
  // Taken before the wait because this object may be destroyed during it; after the wait no field
  // may be used until the check below passes.
  const auto alive = Alive();
  std::optional<backend::UserGroup> first;
  try {
    const backend::UserGroupList groups = co_await _generalTeamNetworkManager->ListSelfUserGroups();
    if (!groups.UserGroups.empty() && !groups.UserGroups.front().Group.Id.empty()) first = groups.UserGroups.front();
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[JoinTeamNetwork]: listing the player's groups failed: ") + e.what());
  }
  if (!alive.lock()) co_return;
  // An entry already held is kept, even if the listing starts with another group.
  if (first && !_playerTeamCurrentData->Team) _playerTeamCurrentData->Team = std::move(first);
  // The team is used here before the reply is moved into the callback, and the state is set before
  // the callback runs.
  _teamGeneralData->SetCurrentTeam(response->team);
  _teamGeneralData->SetIsInTeam(true);
  if (_onSuccess) _onSuccess(std::move(*response));
}

void JoinTeamNetwork::OnFailure(const ErrorCode& code) {
  if (_onFailure) _onFailure(ToErrorValue<JoinTeamErrorResponse>(code));
}

}  // namespace tilvane::teams
