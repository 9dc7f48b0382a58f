/*
 * Sends "create team" and, once the server has accepted, brings the local team state in line
 * before telling the caller. CreateTeam stores both callbacks and returns at once; the reply later
 * runs OnSuccess, which lists the player's groups and then sets the state. OnFailure serves both
 * refusals and unreadable replies.
 */
#include "teams/network/requests/CreateTeamNetwork.h"

#include <exception>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void CreateTeamNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_serverData)(_playerTeamCurrentData)(_joinedTeamNetwork)(_teamGeneralData);
}

async::Task<> CreateTeamNetwork::CreateTeam(TeamDTO createTeamDTO,
                                            std::function<void(CreateTeamErrorRespone)> onFailure,
                                            std::function<void()> onSuccess) {
  // The callbacks live in members, so a second call before the reply replaces the first call's
  // pair.
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      createTeamDTO, TeamRPCIDs::CreateTeamRPCID, Guarded([this](ErrorCode code) { OnFailure(code); }),
      Guarded([this](backend::RpcResult reply) { async::Forget(OnSuccess(std::move(reply))); }), PopupStart(),
      PopupFinish()));
  return async::CompletedTask();
}

async::Task<backend::UserGroupList> CreateTeamNetwork::ListUserGroups(std::optional<std::string> userId) {
  if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
  // The copy lives in the coroutine frame, so it stays unchanged if ServerData's session is
  // replaced during the await.
  const backend::Session session = *_serverData->Session;
  co_return co_await _serverData->Client->ListUserGroupsAsync(session, userId.value_or(session.UserId), 1,
                                                              std::nullopt, "");
}

async::Task<> CreateTeamNetwork::OnSuccess(backend::RpcResult reply) {
  auto response = ReadReply<TeamDataResponse>(TeamRPCIDs::CreateTeamRPCID, reply.Payload);
  // A reply without "team" still parses, into a default Team, so the key is looked for separately.
  // ReadReply has already logged its own failures.
  if (!response || !HasField(reply.Payload, "team")) {
    if (response) app::LogHelper::WriteError("[CreateTeamNetwork]: the reply of \"create team\" has no team");
    OnFailure(ErrorCode{"0"});
    co_return;
  }
  // Taken before the await, because this object may be gone when the listing ends; no member may
  // be touched until it has been checked.
  const auto alive = Alive();
  std::optional<backend::UserGroup> first;
  try {
    const backend::UserGroupList groups = co_await ListUserGroups();
    if (!groups.UserGroups.empty() && !groups.UserGroups.front().Group.Id.empty()) first = groups.UserGroups.front();
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[CreateTeamNetwork]: listing the player's groups failed: ") + e.what());
  }
  if (!alive.lock()) co_return;
  // Without a usable entry the previous Team stays in place.
  if (first) _playerTeamCurrentData->Team = std::move(first);
  _teamGeneralData->SetCurrentTeam(response->team);
  _teamGeneralData->SetIsInTeam(true);
  if (_onSuccess) _onSuccess();
}

void CreateTeamNetwork::OnFailure(const ErrorCode& code) {
  if (_onFailure) _onFailure(ToErrorValue<CreateTeamErrorRespone>(code));
}

}  // namespace tilvane::teams
