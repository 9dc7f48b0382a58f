// The players' rating as a list (the map scene's interface). Nothing in the game asks it: the rating tab
// reads the top-players leaderboard instead.
#pragma once
#include <functional>
#include <vector>

#include "teams/RatingInfo.h"

namespace tilvane::teams {

class IPlayersRatingNetwork {
 public:
  virtual ~IPlayersRatingNetwork() = default;
  virtual void GetPlayersRating(std::function<void(std::vector<PlayerRatingInfo>)> onSuccess,
                                std::function<void()> onFailure) = 0;
};

// The teams' rating as a list; no implementation exists.
class ITeamsRatingNetwork {
 public:
  virtual ~ITeamsRatingNetwork() = default;
  virtual void GetTeamsRating(std::function<void(std::vector<TeamRatingInfo>)> onSuccess,
                              std::function<void()> onFailure) = 0;
};

}  // namespace tilvane::teams
