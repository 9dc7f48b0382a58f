// Leaves the team's chat channel (map scene, bound under this interface).
#pragma once

namespace tilvane::teams {

class ILeaveChatNetwork {
 public:
  virtual ~ILeaveChatNetwork() = default;
  // Starts leaving the joined channel; never fails (a failure, or no joined channel, is only logged).
  virtual void LeaveTeamChat() = 0;
};

}  // namespace tilvane::teams
