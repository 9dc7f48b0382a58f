// The teams tournament's standings as the last fetch left them (application scope, never stored): the manager
// fills it, the screens read it and renumber its records in place, so what the main popup writes is what the
// HUD button and the rewards read afterwards. Main thread only.
#pragma once
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/LeaderboardUserData.h"

namespace tilvane::teams {

class TeamsTournamentData {
 public:
  using Record = live_events::LeaderboardUserData;

  // The join call succeeded in this process for the current event.
  bool IsJoinedToTournament = false;
  std::vector<Record> TopTeamsRecord;
  // The teams around the player's team, the player's team included.
  std::vector<Record> TeamsAroundMyTeamRecords;
  // The first owner record of TeamsAroundMyTeamRecords, or null: the record itself, so a rank the main popup
  // writes is the rank the rewards read.
  Record* SelfTeamRecord() { return FindOwn(TeamsAroundMyTeamRecords); }
  const Record* SelfTeamRecord() const { return FindOwn(TeamsAroundMyTeamRecords); }
  // The crowns of the player's team and of the player as the client knows them (fetched plus won since).
  int SelfTeamScore = 0;
  std::vector<Record> PlayersRecords;
  // The first owner record of PlayersRecords, or null.
  Record* SelfPlayerRecord() { return FindOwn(PlayersRecords); }
  const Record* SelfPlayerRecord() const { return FindOwn(PlayersRecords); }
  int SelfPlayerScore = 0;
  app::TournamentSpecs TeamsTournamentSpecs;
  // A reward bubble of a player row is open; it outlives a popup.
  bool IsShowingBubble = false;

 private:
  template <class List>
  static auto FindOwn(List& list) -> decltype(&list.front()) {
    for (auto& record : list)
      if (record.IsOwnerRecord) return &record;
    return nullptr;
  }
};

}  // namespace tilvane::teams
