// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IMessageSender {
 public:
  virtual ~IMessageSender() = default;
};

}  // namespace tilvane::teams
