// Joins the team's group chat channel (map scene, bound under this interface).
#pragma once
#include <functional>

#include "platform/async/Task.h"

namespace tilvane::teams {

class IChatJoinerNetwork {
 public:
  virtual ~IChatJoinerNetwork() = default;
  // Completes after one of the callbacks ran: `onSuccess` once the channel is stored in the team's current
  // data, `onFailure` when there is no team or the backend refused.
  virtual async::Task<> JoinTeamChat(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
