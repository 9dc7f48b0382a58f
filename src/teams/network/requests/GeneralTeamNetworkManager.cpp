/*
 * Asks the backend for one group entry of a user and tells whether listed entries amount to
 * membership. Listing needs both a client and a session and throws without them.
 */
#include "teams/network/requests/GeneralTeamNetworkManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::teams {

void GeneralTeamNetworkManager::Inject(di::Injector& in) { in(_serverData); }

async::Task<backend::UserGroupList> GeneralTeamNetworkManager::ListSelfUserGroups() {
  // Waiting comes first, since the client and session are checked right after it.
  if (!_serverData->IsConnected()) co_await _serverData->WaitToConnect();
  if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
  const backend::Session session = *_serverData->Session;
  co_return co_await _serverData->Client->ListUserGroupsAsync(session, session.UserId, 1, std::nullopt, "");
}

async::Task<backend::UserGroupList> GeneralTeamNetworkManager::ListUserGroups(std::string userId) {
  if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
  co_return co_await _serverData->Client->ListUserGroupsAsync(*_serverData->Session, std::move(userId), 1,
                                                              std::nullopt, "");
}

bool IsTeamMembership(const backend::UserGroup& entry) {
  // Someone who has only asked to join is listed too, so the state has to be checked as well as
  // the id.
  return !entry.Group.Id.empty() && entry.State != backend::GroupMemberState::JoinRequest;
}

bool HasTeamMembership(const backend::UserGroupList& groups) {
  // An empty list gives false.
  return std::any_of(groups.UserGroups.begin(), groups.UserGroups.end(), IsTeamMembership);
}

}  // namespace tilvane::teams
