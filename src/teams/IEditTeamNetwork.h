// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IEditTeamNetwork {
 public:
  virtual ~IEditTeamNetwork() = default;
};

}  // namespace tilvane::teams
