// One row of a team list, and the three ways the lists build it from a team record: the recommended list
// (the leader, or the creator for a team without one; weekly helps and score), the search results (the
// creator; weekly helps, no score) and the random team (the creator; neither). A member count the server
// wrote as something other than a number is shown as written.
#pragma once
#include <optional>
#include <string>

#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

struct Team;

struct TeamRowModel {
  std::string TeamID;
  std::string TeamName;
  std::string AdminID;
  int MinLevelEntry = 0;
  bool IsTeamPublic = false;
  std::string TeamMembersCount;
  std::string avatarUrl;
  std::string Description;
  std::optional<std::string> WeeklyHelps;
  std::optional<std::string> Score;
  bool IsJoinButtonPending = false;
};

TeamRowModel RecommendedTeamRow(const Team& team, int maxTeamMemberCount);
TeamRowModel SearchedTeamRow(const Team& team, int maxTeamMemberCount);
TeamRowModel RandomTeamRow(const Team& team, int maxTeamMemberCount);

// The sum of a team's weekly hearts as decimal text; "0" without any.
std::string WeeklyHelpsOf(const Team& team);

// The details request of a row press.
TeamRowClicked RowClicked(const TeamRowModel& model);

}  // namespace tilvane::teams
