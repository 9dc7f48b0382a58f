// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IChatJoinerNetwork {
 public:
  virtual ~IChatJoinerNetwork() = default;
};

}  // namespace tilvane::teams
