// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IJoinRequestNetwork {
 public:
  virtual ~IJoinRequestNetwork() = default;
};

}  // namespace tilvane::teams
