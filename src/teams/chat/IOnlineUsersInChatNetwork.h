// How many members of the joined team channel are online (map scene).
#pragma once
#include "platform/async/Task.h"

namespace tilvane::teams {

class IOnlineUsersInChatNetwork {
 public:
  virtual ~IOnlineUsersInChatNetwork() = default;
  virtual async::Task<int> GetOnlineUsersCount() = 0;
};

}  // namespace tilvane::teams
