// The player's teams as the backend's group service lists them (application scope). The session user's
// groups wait for the server connection first; both listings ask for one entry (no state filter, no
// cursor): the backend lists a membership before pending join requests, so that entry is the player's team
// when there is one. A failure of the call faults the task and reaches whoever awaits it.
#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class GeneralTeamNetworkManager {
 public:
  void Inject(di::Injector& in);

  async::Task<backend::UserGroupList> ListSelfUserGroups();
  // Another user's groups; does not wait for the connection.
  async::Task<backend::UserGroupList> ListUserGroups(std::string userId);

 private:
  server::ServerData* _serverData = nullptr;
};

// Whether a listed entry makes the player a team member: a real group (with an id) in a standing other than a
// pending join request.
bool IsTeamMembership(const backend::UserGroup& entry);
bool HasTeamMembership(const backend::UserGroupList& groups);

}  // namespace tilvane::teams
