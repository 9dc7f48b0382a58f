// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IGetTeamMembers {
 public:
  virtual ~IGetTeamMembers() = default;
};

}  // namespace tilvane::teams
