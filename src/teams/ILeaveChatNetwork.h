// The map scene's interface of the team chat's leave request.
#pragma once

namespace tilvane::teams {

class ILeaveChatNetwork {
 public:
  virtual ~ILeaveChatNetwork() = default;
  // Leaves the team's chat channel; nothing when none is joined.
  virtual void LeaveTeamChat() = 0;
};

}  // namespace tilvane::teams
