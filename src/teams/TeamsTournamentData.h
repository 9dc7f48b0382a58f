// Application-wide object of the teams.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::teams {

class TeamsTournamentData {
 public:
  // The player's team's score in the running tournament and whether the tournament holds a record for it;
  // until the tournament arrives, what a test or tool sets.
  int SelfTeamScore = 0;
  bool HasSelfTeamRecord = false;
};

}  // namespace tilvane::teams
