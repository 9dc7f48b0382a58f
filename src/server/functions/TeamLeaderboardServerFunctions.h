// The two team leaderboards of the game server: the top-teams board (records owned by teams) and the
// top-players board (records owned by players, joined by the players). Each is a backend tournament named by
// its seeded public configuration object, "team"/"top_teams_tournament_config" and
// "team"/"top_players_tournament_config" ({"id", "specs"}); EnsureTournaments makes the two tournaments once,
// authoritative, so that only these functions write their records.
//
// "set score" {score, level}: the caller reports a new level (`score`, 1 or more) and the current one. It
// writes the caller's top-players record (score the level; metadata displayName, level, teamName,
// teamAvatarId, teamId, userAvatar) and, when the caller is in a team, keeps the caller's level for the team
// and writes the team's top-teams record (score the sum of its members' last levels; metadata teamName,
// teamAvatarId, memberCount, teamId). It acts for the caller only and never lowers a record. Replies carry
// the envelope; "1" a payload that is not the record.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamLeaderboardServerFunctions {
 public:
  static constexpr const char* SetScore = "set score";
  static constexpr const char* ConfigCollection = "team";
  static constexpr const char* TopTeamsConfigKey = "top_teams_tournament_config";
  static constexpr const char* TopPlayersConfigKey = "top_players_tournament_config";
  // The members' last reported levels, per team: server-owned, readable by no client.
  static constexpr const char* TeamLevelsCollection = "team_levels";

  static void Install(backend::EmbeddedBackend& backend);
  // Makes the boards' tournaments that the seeded configuration names and that do not exist yet.
  static void EnsureTournaments(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
