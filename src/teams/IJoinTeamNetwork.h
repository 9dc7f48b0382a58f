// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IJoinTeamNetwork {
 public:
  virtual ~IJoinTeamNetwork() = default;
};

}  // namespace tilvane::teams
