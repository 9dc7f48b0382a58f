// The team functions of the game server. A team is a group the server owns: its name, description, open
// flag, badge id (the avatar URL), language tag, member limit and creator, with the game's data in the group's
// metadata; its leader has the standing 0, members 2 and players asking to join 3. Players change teams only
// through these functions (the backend refuses the public group calls that would change one). Every function
// acts for the session's user; a user id in a payload only names the member or applicant acted on, which
// needs the caller to lead that user's team. One team change runs at a time.
//
// Rules: a user is in at most one team; joining a team or being accepted drops the user's other pending
// requests. Names and descriptions are 1 to 50 UTF-16 units of UTF-8, names unique in any case (Unicode case
// folding) and kept as written. A leaving leader hands the team to the longest-standing member; the last
// member's leave deletes the team. A team has room while it has fewer than MaxMembers members.
//
// Replies carry the envelope {"success","code"}; payloads that are not a JSON object with the fields named
// answer code "1" unless said otherwise.
//   "get team" {teamId}: {"team":<team, with its leader and whether the caller asked to join>}; "4" no team.
//   "get team members" {teamId}: {"members":[{"user":...}]}, leader and members, each with `metadata.online`
//     (an open socket) and `metadata.level` (from "edit level"); "4" no team.
//   "create team" {TeamDTO}: {"team":...}, the caller leads it; "5" caller in a team, "4" name taken.
//   "join team" {teamId, level}: an open team makes the caller a member ({"team":...}); a closed one records a
//     pending request in `metaData.joinRequests` and answers "9". "4" no team, "5" already in this team, "7"
//     in another, "8" below the team's minimum level (the level last reported with "edit level"; the
//     payload's only while none was), "6" full.
//   "accept join request" / "deny join request" {userId, messageId}: {"messageId"} of the payload. "4" the
//     caller has no team; not its leader, or the user is no applicant: "7" (accept) / "5" (deny); accept also
//     "8" the applicant joined another team meanwhile (the request is dropped), "6" full.
//   "leave team": {}; "4" not in a team.
//   "kick member" {userId}: {}; "4" the caller leads no team, "5" the user is no member of it (or the caller).
//   "edit team" {TeamDTO}: {}; "6" not in a team, "4" not its leader, "5" name taken.
//   "recommend groups" {level}: {"groups":[...]} teams with room whose minimum level `level` meets, at most
//     MaxListedTeams, oldest first.
//   "search team" {name}: {"Teams":[...]} teams whose name contains the text in any case, or whose id is the
//     text, at most MaxListedTeams; an empty text finds none.
//   "get random team": {"Team":...} one team with room that the caller's reported level may join, not the
//     caller's own; "4" none.
//   "report team" {teamId}: {} the caller's user name added once to `metaData.reportedList`; "1" no team.
//   "edit level" {level}: {} `level` (0 or more) into the caller's account metadata.
// A join (or an accepted request), a leave and a kick are announced in the team's chat (TeamChatServerFunctions).
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamServerFunctions {
 public:
  static constexpr const char* GetTeam = "get team";
  static constexpr const char* GetTeamMembers = "get team members";
  static constexpr const char* CreateTeamRpc = "create team";
  static constexpr const char* JoinTeamRpc = "join team";
  static constexpr const char* AcceptJoinRequestRpc = "accept join request";
  static constexpr const char* DenyJoinRequestRpc = "deny join request";
  static constexpr const char* LeaveTeamRpc = "leave team";
  static constexpr const char* KickMemberRpc = "kick member";
  static constexpr const char* EditTeamRpc = "edit team";
  static constexpr const char* RecommendGroupsRpc = "recommend groups";
  static constexpr const char* SearchTeamRpc = "search team";
  static constexpr const char* RandomTeamRpc = "get random team";
  static constexpr const char* ReportTeamRpc = "report team";
  static constexpr const char* EditLevelRpc = "edit level";

  static constexpr int MaxMembers = 20;
  static constexpr int MaxTextUnits = 50;
  static constexpr std::size_t MaxListedTeams = 20;
  static constexpr std::size_t MaxReporters = 1000;

  static void Install(backend::EmbeddedBackend& backend);
  // The team the user belongs to (a pending request is no membership).
  static std::optional<std::string> TeamIdOf(backend::EmbeddedBackend& backend, const std::string& userId);
};

}  // namespace tilvane::server
