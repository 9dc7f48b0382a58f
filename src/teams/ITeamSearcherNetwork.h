// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class ITeamSearcherNetwork {
 public:
  virtual ~ITeamSearcherNetwork() = default;
};

}  // namespace tilvane::teams
