// The medal race's handler of its server tournament: the tournament and its lines are kept in the medal
// race's slots of TournamentsData, the ban list is the public leaderboard document (plus the player when the
// ban rules hold), six times the shown top lines and twice the around-owner lines are fetched, and the
// player's ban flag goes into the medal race's saved data.
#pragma once
#include "live_events/framework/SingleTournamentHandler.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class BannedUsersManager;

class MedalRaceTournamentHandler final : public SingleTournamentHandler {
 public:
  void Inject(di::Injector& in);

  void SetPlayerPrefs(storage::PlayerPrefsManager* playerPrefsManager) { _playerPrefsManager = playerPrefsManager; }
  void SetBannedUsersManager(BannedUsersManager* manager) { _bannedUsersManager = manager; }

  void SaveTournament(std::optional<backend::Tournament> tournament) override;
  std::string GetLeaderboardOwnerId() const override;
  void SaveLeaderboardTopPlayersRecords(const std::vector<LeaderboardUserData>& usersData, int limit) override;
  std::optional<std::vector<LeaderboardUserData>> GetLeaderboardTopPlayersRecords() const override;
  void SaveLeaderboardRecordsAroundOwner(const std::vector<LeaderboardUserData>& usersData, int limit) override;
  void SaveUserRecord(std::optional<LeaderboardUserData> userData) override;
  std::string GetBannedUsersKey() const override;
  std::string GetBannedUsersCollection() const override;
  void SetBanFlag(bool isBanned) override;
  int GetNumberOfTopPlayersRecords(int specNumber) const override { return 6 * specNumber; }
  int GetNumberOfRecordsAroundOwner(int specNumber) const override { return 2 * specNumber; }

 protected:
  // The record metadata carries the player's own name and saved avatar address.
  std::string PlayerName() const override;
  std::string PlayerAvatarUrl() const override;
  void AddCustomBannedUsers(BannedUsers& bannedUsers, std::function<void()> onComplete) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  BannedUsersManager* _bannedUsersManager = nullptr;
};

}  // namespace tilvane::live_events
