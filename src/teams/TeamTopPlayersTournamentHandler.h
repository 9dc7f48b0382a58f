// The top-players board's handler (application scope): the single-tournament base with this board's
// configuration object, the shared leaderboard ban list ("bans"/"leaderboard") and the TournamentsData slots
// it fills. The board is joined on the backend; the player's own row is the session user's, and the ban
// flag (TeamData.IsPlayerBanned) is worked out on every fetch of the top list. Main thread only.
#pragma once
#include <string>

#include "live_events/framework/SingleTournamentHandler.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class TeamTopPlayersTournamentHandler : public live_events::SingleTournamentHandler {
 public:
  static constexpr const char* ConfigKey = "top_players_tournament_config";
  static constexpr const char* ConfigCollection = "team";

  void Inject(di::Injector& in);

  // Reads "team"/"top_players_tournament_config" (metaData is not used); throws std::runtime_error when it
  // is missing or unreadable.
  async::Task<std::string> GetTournamentId(std::string metaData) override;
  std::string ParseTournamentId(const std::string& storageValue) const override;
  std::string GetTournamentConfigKey() const { return ConfigKey; }
  std::string GetTournamentConfigCollection() const { return ConfigCollection; }

  void SetPlayerPrefs(storage::PlayerPrefsManager* prefs) { _prefs = prefs; }

 protected:
  void SaveTournament(std::optional<backend::Tournament> tournament) override;
  std::string GetLeaderboardOwnerId() const override;
  void SaveLeaderboardTopPlayersRecords(const std::vector<live_events::LeaderboardUserData>& usersData, int limit) override;
  std::optional<std::vector<live_events::LeaderboardUserData>> GetLeaderboardTopPlayersRecords() const override;
  void SaveLeaderboardRecordsAroundOwner(const std::vector<live_events::LeaderboardUserData>& usersData, int limit) override;
  void SaveUserRecord(std::optional<live_events::LeaderboardUserData> userData) override;
  std::string GetBannedUsersKey() const override { return "leaderboard"; }
  std::string GetBannedUsersCollection() const override { return "bans"; }
  void SetBanFlag(bool isBanned) override;
  int GetNumberOfTopPlayersRecords(int specNumber) const override { return 2 * specNumber; }
  int GetNumberOfRecordsAroundOwner(int specNumber) const override { return specNumber; }

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
};

}  // namespace tilvane::teams
