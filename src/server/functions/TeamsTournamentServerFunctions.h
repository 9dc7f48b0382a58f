// The teams tournament's functions of the game server. An event is known by its `number`; teams enter it with
// "join team tournament", which places the team in a bracket of at most `size` teams (the first bracket with
// room, else a new one) and fixes the event's window from the first join's `startTime` and `endTime` (Unix
// seconds). Crowns are kept per team and per player of the event; a player's crowns stay with the team they
// were won for.
//
// Every function acts for the session's user and takes the team from the user's membership, never from the
// payload. Replies carry the envelope {"success","code"}:
//   "join team tournament" {size, number, startTime, endTime}: {}. "1" the caller is in no team, "9" the team
//     has fewer than MinMembers members, "2" a payload that is not the record (size and number 1 or more,
//     startTime before endTime). Joining again answers success and keeps the team's place.
//   "submit score team tournament" {score, number}: {} the score added to the caller and to the caller's team,
//     the team's `metaData.lastScoreSubmitted` set to now. "1" a payload that is not the record, a negative
//     score, a caller in no team, a team that never joined the event, or a time outside the event's window.
//   "fetch team tournament" {size, number, ...}: {"topTeams", "aroundMyOwnTeams", "players",
//     "teamsTournamentSpecs"}: the bracket's teams ranked by crowns (ties: the earlier entrant first), the first
//     TopRecords of them, the caller's team with RecordsAroundOwner on each side, and the caller's team's
//     members ranked by their crowns. Rows carry isOwnerRecord (the caller's team, the caller), userName,
//     ranking (1 is first), medalAmount (decimal text), metadata (JSON text: teamAvatar, teamName, teamId for a
//     team; isLeader, displayName, avatarUrl for a player) and id. "1" a payload that is not the record, a
//     caller in no team, or a team that never joined the event.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamsTournamentServerFunctions {
 public:
  static constexpr const char* JoinTeamsTournament = "join team tournament";
  static constexpr const char* SubmitTeamsTournamentScore = "submit score team tournament";
  static constexpr const char* FetchTeamsTournament = "fetch team tournament";
  static constexpr const char* Collection = "teams_tournament";

  static constexpr int MinMembers = 2;
  static constexpr int TopRecords = 100;
  static constexpr int RecordsAroundOwner = 5;
  static constexpr int TournamentType = 6;

  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
