// A team as the offline doubles describe one, with its members.
#pragma once
#include <string>
#include <vector>

#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

struct TeamInfo {
  std::string TeamName;
  std::string TeamID;
  std::string AdminID;
  bool IsTeamPublic = false;
  int MinLevelEntry = 0;
  int WeeklyHelps = 0;
  int Score = 0;
  std::string Avatar;
  std::vector<PlayerInfo> UserData;

  const std::string& Discription() const { return _discription; }
  void SetDiscription(std::string text) { _discription = std::move(text); }

 private:
  std::string _discription;
};

}  // namespace tilvane::teams
