// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class ILeaveChatNetwork {
 public:
  virtual ~ILeaveChatNetwork() = default;
};

}  // namespace tilvane::teams
