/*
 * Backs the shared tournament flow with the medal race's own storage. Fetched lines pass through
 * RemoveBannedUsers before they reach their slot in the tournaments data, so readers get the
 * filtered lists. The session's user id serves both as leaderboard owner and as the id given to
 * the ban rules. Each service is optional: without one, a save is dropped and a getter returns an
 * empty or base value.
 */
#include "live_events/medal_race/MedalRaceTournamentHandler.h"

#include "live_events/BannedUsersManager.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {

void MedalRaceTournamentHandler::Inject(di::Injector& in) {
  SingleTournamentHandler::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_bannedUsersManager);
}

void MedalRaceTournamentHandler::AddCustomBannedUsers(BannedUsers& bannedUsers, std::function<void()> onComplete) {
  if (_bannedUsersManager) _bannedUsersManager->AddCustomBannedUsers(bannedUsers, GetLeaderboardOwnerId());
  // Runs at once, and also when there is no ban manager, so a caller waiting for completion is
  // never left hanging. The check is needed because calling an empty std::function throws.
  if (onComplete) onComplete();
}

void MedalRaceTournamentHandler::SaveTournament(std::optional<backend::Tournament> tournament) {
  if (_tournamentsData) _tournamentsData->MedalRaceTournament = std::move(tournament);
}

std::string MedalRaceTournamentHandler::GetLeaderboardOwnerId() const {
  // Before a session exists the id is empty, so callers must cope with an empty owner.
  return _serverData && _serverData->Session ? _serverData->Session->UserId : std::string();
}

void MedalRaceTournamentHandler::SaveLeaderboardTopPlayersRecords(const std::vector<LeaderboardUserData>& usersData,
                                                                  int limit) {
  auto lines = RemoveBannedUsers(usersData, limit, false);
  if (_tournamentsData) _tournamentsData->MedalRaceLeaderboardTopPlayerRecords = std::move(lines);
}

std::optional<std::vector<LeaderboardUserData>> MedalRaceTournamentHandler::GetLeaderboardTopPlayersRecords() const {
  // No value can mean that the tournaments data is absent or that the slot holds nothing; callers
  // can't tell the two apart.
  return _tournamentsData ? _tournamentsData->MedalRaceLeaderboardTopPlayerRecords : std::nullopt;
}

void MedalRaceTournamentHandler::SaveLeaderboardRecordsAroundOwner(const std::vector<LeaderboardUserData>& usersData,
                                                                   int limit) {
  // Differs from the top-players save in the last argument as well as in the slot it fills.
  auto lines = RemoveBannedUsers(usersData, limit, true);
  if (_tournamentsData) _tournamentsData->MedalRaceLeaderboardRecordsAroundOwner = std::move(lines);
}

void MedalRaceTournamentHandler::SaveUserRecord(std::optional<LeaderboardUserData> userData) {
  if (_tournamentsData) _tournamentsData->MedalRaceLeaderboardUserRecord = std::move(userData);
}

std::string MedalRaceTournamentHandler::GetBannedUsersKey() const { return BannedUsers::Key; }
std::string MedalRaceTournamentHandler::GetBannedUsersCollection() const { return BannedUsers::Collection; }

std::string MedalRaceTournamentHandler::PlayerName() const {
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  // An empty saved name counts as no name and falls back to the base class; the avatar below has
  // no such fallback.
  return settings && !settings->PlayerName().empty() ? settings->PlayerName() : SingleTournamentHandler::PlayerName();
}

std::string MedalRaceTournamentHandler::PlayerAvatarUrl() const {
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  return settings ? settings->AvatarUrl() : std::string();
}

void MedalRaceTournamentHandler::SetBanFlag(bool isBanned) {
  // Without the medal race's saved data the flag is dropped, not kept for later.
  if (_playerPrefsManager && _playerPrefsManager->MedalRaceData) _playerPrefsManager->MedalRaceData->SetIsBanned(isBanned);
}

}  // namespace tilvane::live_events
