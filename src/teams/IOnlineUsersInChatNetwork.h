// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IOnlineUsersInChatNetwork {
 public:
  virtual ~IOnlineUsersInChatNetwork() = default;
};

}  // namespace tilvane::teams
