// The tournaments and leaderboard lines of this run, in memory only (application-wide). Each event kind
// keeps its fetched tournaments, the player's own line and the two lists of lines (none until the first
// fetch or a reset).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/framework/TournamentType.h"
#include "platform/backend/TournamentTypes.h"

namespace tilvane::live_events {

struct TournamentLeaderboard {
  std::vector<backend::Tournament> Tournaments;
  std::optional<LeaderboardUserData> UserRecord;
  std::optional<std::vector<LeaderboardUserData>> TopPlayerRecords;
  std::optional<std::vector<LeaderboardUserData>> RecordsAroundOwner;

  void Reset() {
    Tournaments.clear();
    UserRecord.reset();
    TopPlayerRecords.emplace();
    RecordsAroundOwner.emplace();
  }
};

class TournamentsData {
 public:
  // The leaderboard of a kind that keeps one here (NL, TT, SquidGame, NewSquidGame); none for the others.
  TournamentLeaderboard* Of(TournamentType type) {
    switch (type) {
      case TournamentType::NL: return &NL;
      case TournamentType::TT: return &TT;
      case TournamentType::SquidGame: return &SquidGame;
      case TournamentType::NewSquidGame: return &NewSquidGame;
      default: return nullptr;
    }
  }

  void ResetSquidGameData() { SquidGame.Reset(); }
  void ResetNewSquidGameData() { NewSquidGame.Reset(); }
  void ResetNLData() { NL.Tournaments.clear(); }
  void ResetMedalRaceData() {
    MedalRaceTournament.reset();
    MedalRaceLeaderboardUserRecord.reset();
    MedalRaceLeaderboardTopPlayerRecords.emplace();
    MedalRaceLeaderboardRecordsAroundOwner.emplace();
  }

  std::vector<backend::Tournament> Tournaments;  // the last list fetched, of any kind
  TournamentLeaderboard NL;
  TournamentLeaderboard TT;
  TournamentLeaderboard SquidGame;
  TournamentLeaderboard NewSquidGame;
  int SelfNLScore = 0;
  bool NLRecordsSorted = false;

  std::optional<backend::Tournament> MedalRaceTournament;
  std::optional<LeaderboardUserData> MedalRaceLeaderboardUserRecord;
  std::optional<std::vector<LeaderboardUserData>> MedalRaceLeaderboardTopPlayerRecords;
  std::optional<std::vector<LeaderboardUserData>> MedalRaceLeaderboardRecordsAroundOwner;
  int SelfMedalRaceTickets = 0;

  // The team leaderboards: the tournament's id and specs once known ("joined"), then the fetched lists.
  std::string TeamTopTeamsTournamentId;
  app::TournamentSpecs TeamTopTeamsTournamentSpecs;
  std::optional<backend::Tournament> TeamTopTeamsTournament;
  std::vector<LeaderboardUserData> TeamTopTeamsLeaderboardTopPlayerRecords;
  std::vector<LeaderboardUserData> TeamTopTeamsLeaderboardRecordsAroundOwner;
  std::optional<LeaderboardUserData> TeamTopTeamsLeaderboardUserRecord;
  std::string TeamTopPlayersTournamentId;
  app::TournamentSpecs TeamTopPlayersTournamentSpecs;
  std::optional<backend::Tournament> TeamTopPlayersTournament;
  std::vector<LeaderboardUserData> TeamTopPlayersLeaderboardTopPlayerRecords;
  std::vector<LeaderboardUserData> TeamTopPlayersLeaderboardRecordsAroundOwner;
  std::optional<LeaderboardUserData> TeamTopPlayersLeaderboardUserRecord;
};

}  // namespace tilvane::live_events
