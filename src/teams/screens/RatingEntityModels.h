// The rating page's row models: a team of the top-teams board and a player of the top-players board, as the
// rows show them.
#pragma once
#include <string>

namespace tilvane::teams {

struct TeamRatingEntityModel {
  std::string TeamID;
  std::string TeamName;
  int Score = 0;
  std::string TeamMembersCount;  // "7/30"
  std::string Avatar;            // badge id as text
  bool IsSelfTeam = false;
};

struct PlayerRatingEntityModel {
  std::string Level;
  std::string Name;
  std::string TeamAvatar;
  std::string TotalCups;
  std::string TeamName;
  std::string TeamId;
  bool IsSelfEntity = false;
  std::string UserAvatar;
};

// The rank markers of both rows: gold, blue and orange for the first three places, then the own row's mark
// or the plain one.
enum class RatingRankMarker { Golden, Blue, Orange, You, Normal };
inline RatingRankMarker RankMarkerOf(int rank, bool isSelf) {
  if (rank == 1) return RatingRankMarker::Golden;
  if (rank == 2) return RatingRankMarker::Blue;
  if (rank == 3) return RatingRankMarker::Orange;
  return isSelf ? RatingRankMarker::You : RatingRankMarker::Normal;
}

}  // namespace tilvane::teams
