/*
 * Turns a team record into the row model of a list, and a row model into the signal for a press.
 * The list builders start from one shared copy of the common fields and then add what their list
 * shows. Optional figures stay unset when a list doesn't supply them, and become empty text only
 * when the press signal is built.
 */
#include "teams/screens/TeamRowModel.h"

#include <cstdint>

#include "teams/network/TeamRecords.h"

namespace tilvane::teams {
namespace {

TeamRowModel CommonRow(const Team& team, int maxTeamMemberCount) {
  TeamRowModel row;
  row.TeamID = team.id;
  row.TeamName = team.name;
  row.AdminID = team.creatorId;
  // A team without metadata has no entry limit, so its minimum level is 0.
  row.MinLevelEntry = team.metaData ? team.metaData->minLevelToJoin : 0;
  row.IsTeamPublic = team.open;
  // The count is already text and is joined as it stands: "12" with a maximum of 50 gives "12/50".
  row.TeamMembersCount = team.edgeCount + "/" + std::to_string(maxTeamMemberCount);
  row.avatarUrl = team.avatarUrl;
  row.Description = team.description;
  row.IsJoinButtonPending = team.hasRequested;
  return row;
}

}  // namespace

std::string WeeklyHelpsOf(const Team& team) {
  // The 64-bit sum leaves room for many int entries; hearts of 3, 0 and 4 give "7".
  std::int64_t sum = 0;
  if (team.metaData && team.metaData->weeklyHearts)
    for (const int hearts : *team.metaData->weeklyHearts) sum += hearts;
  return std::to_string(sum);
}

TeamRowModel RecommendedTeamRow(const Team& team, int maxTeamMemberCount) {
  TeamRowModel row = CommonRow(team, maxTeamMemberCount);
  // Must follow CommonRow, which has already put the creator here; a team without a leader keeps
  // the creator.
  if (team.leader) row.AdminID = team.leader->userId;
  row.WeeklyHelps = WeeklyHelpsOf(team);
  if (team.metaData && team.metaData->score) row.Score = *team.metaData->score;
  return row;
}

TeamRowModel SearchedTeamRow(const Team& team, int maxTeamMemberCount) {
  TeamRowModel row = CommonRow(team, maxTeamMemberCount);
  row.WeeklyHelps = WeeklyHelpsOf(team);
  return row;
}

TeamRowModel RandomTeamRow(const Team& team, int maxTeamMemberCount) { return CommonRow(team, maxTeamMemberCount); }

TeamRowClicked RowClicked(const TeamRowModel& model) {
  TeamRowClicked clicked;
  clicked.TeamID = model.TeamID;
  clicked.AdminID = model.AdminID;
  clicked.IsPublicTeam = model.IsTeamPublic;
  clicked.teamName = model.TeamName;
  clicked.Description = model.Description;
  clicked.minLevel = std::to_string(model.MinLevelEntry);
  clicked.membersCount = model.TeamMembersCount;
  // An unset score or helps value becomes "", which differs from the "0" of a searched team
  // without hearts.
  clicked.Score = model.Score.value_or("");
  clicked.WeeklyHelps = model.WeeklyHelps.value_or("");
  clicked.AvatarID = model.avatarUrl;
  clicked.IsJoinButtonPending = model.IsJoinButtonPending;
  clicked.IsJoinButtonDeActivated = false;
  return clicked;
}

}  // namespace tilvane::teams
