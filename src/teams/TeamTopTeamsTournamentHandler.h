// The top-teams board's handler (application scope): the single-tournament base with this board's
// configuration object, ban list ("team"/"reported_Teams", to which it adds the teams the player reported)
// and the TournamentsData slots it fills. The board is never joined: the configuration object names it.
//
// The reported teams come from the player's team data; when that has not arrived yet the ban list waits for
// it up to 60 s and then goes on with what is known. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "live_events/framework/SingleTournamentHandler.h"
#include "platform/async/Task.h"

namespace tilvane::teams {

class TeamStorageManager;

class TeamTopTeamsTournamentHandler : public live_events::SingleTournamentHandler {
 public:
  // The owner id the around-owner list is asked for: the same for every player.
  static constexpr const char* AroundOwnerId = "5f0c4a3e-8d1b-4c6e-9a27-3b8e1d2f6c90";
  static constexpr double TeamDataWaitSeconds = 60.0;
  static constexpr const char* ConfigKey = "top_teams_tournament_config";
  static constexpr const char* ConfigCollection = "team";

  void Inject(di::Injector& in);

  // Waits for the connection, reads and parses the configuration object, stores id and specs and gives the
  // id (metaData is not used). Throws std::runtime_error when the object is missing or unreadable.
  async::Task<std::string> GetTournamentId(std::string metaData) override;
  std::string ParseTournamentId(const std::string& storageValue) const override;
  std::string GetTournamentConfigKey() const { return ConfigKey; }
  std::string GetTournamentConfigCollection() const { return ConfigCollection; }

  // For tests and tools without a container.
  void SetTeamStorageManager(TeamStorageManager* storage) { _teamStorageManager = storage; }

 protected:
  void AddCustomBannedUsers(live_events::BannedUsers& bannedUsers, std::function<void()> onComplete) override;
  void SaveTournament(std::optional<backend::Tournament> tournament) override;
  std::string GetLeaderboardOwnerId() const override { return AroundOwnerId; }
  void SaveLeaderboardTopPlayersRecords(const std::vector<live_events::LeaderboardUserData>& usersData, int limit) override;
  std::optional<std::vector<live_events::LeaderboardUserData>> GetLeaderboardTopPlayersRecords() const override;
  void SaveLeaderboardRecordsAroundOwner(const std::vector<live_events::LeaderboardUserData>& usersData, int limit) override;
  void SaveUserRecord(std::optional<live_events::LeaderboardUserData> userData) override;
  std::string GetBannedUsersKey() const override { return "reported_Teams"; }
  std::string GetBannedUsersCollection() const override { return "team"; }
  void SetBanFlag(bool) override {}
  int GetNumberOfTopPlayersRecords(int specNumber) const override { return 2 * specNumber; }
  int GetNumberOfRecordsAroundOwner(int specNumber) const override { return specNumber; }

 private:
  async::Task<> WaitForTeamData(live_events::BannedUsers* bannedUsers, std::function<void()> onComplete);
  async::Task<> WaitOver(std::weak_ptr<bool> alive);
  void AddReportedTeams(live_events::BannedUsers& bannedUsers) const;

  TeamStorageManager* _teamStorageManager = nullptr;
  bool _isWaitOver = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
