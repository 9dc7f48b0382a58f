// The rating tab's intermediate records: a team and a player as the two leaderboards describe them.
#pragma once
#include <string>

namespace tilvane::teams {

struct TeamRatingTeamInfo {
  std::string TeamName;
  std::string AvatarId;
  int MembersCount = 0;
  std::string TeamId;
};

struct TeamRatingInfo {
  TeamRatingTeamInfo TeamInfo;
  int Score = 0;
};

struct PlayerRatingPlayerInfo {
  std::string Name;
  std::string ID;
  std::string Avatar;
  int Level = 0;
  std::string UserName;
};

struct PlayerRatingTeamInfo {
  std::string TeamName;
  std::string AvatarId;
  std::string TeamId;
};

struct PlayerRatingInfo {
  PlayerRatingPlayerInfo PlayerInfo;
  PlayerRatingTeamInfo TeamInfo;
  int TotalCup = 0;
};

}  // namespace tilvane::teams
