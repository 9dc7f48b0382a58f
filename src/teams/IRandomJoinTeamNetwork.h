// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IRandomJoinTeamNetwork {
 public:
  virtual ~IRandomJoinTeamNetwork() = default;
};

}  // namespace tilvane::teams
