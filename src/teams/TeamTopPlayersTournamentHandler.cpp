/*
 * Connects the single-tournament base to the top-players board. GetTournamentId reads the board's
 * configuration from backend storage and ParseTournamentId turns it into the id and specs kept in
 * TournamentsData. The protected overrides put what the base hands them into the TeamTopPlayers
 * slots of the same object, with the top list cleaned of banned users on the way. The ban flag is
 * the exception: it goes to the player's TeamData.
 */
#include "teams/TeamTopPlayersTournamentHandler.h"

#include <stdexcept>

#include "live_events/framework/TournamentsData.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "teams/TeamLeaderboardRecords.h"

namespace tilvane::teams {

void TeamTopPlayersTournamentHandler::Inject(di::Injector& in) {
  SingleTournamentHandler::Inject(in);
  in.Optional(_prefs);
}

// The connection is awaited first because the read dereferences both Client and Session. Storing
// the id and specs happens inside ParseTournamentId, so a caller may ignore the returned id.
async::Task<std::string> TeamTopPlayersTournamentHandler::GetTournamentId(std::string) {
  co_await WaitToConnect();
  auto read = _serverData->Client->ReadStorageObjectsAsync(*_serverData->Session,
                                                           {{GetTournamentConfigCollection(), GetTournamentConfigKey(), ""}});
  const auto objects = co_await std::move(read);
  if (objects.empty()) throw std::runtime_error("[Team]: the top players tournament's configuration is missing");
  co_return ParseTournamentId(objects.front().Value);
}

// The text is checked in full before anything is written, so an unreadable object or an empty id
// throws and leaves the earlier id and specs in place. Although const, it changes the shared
// TournamentsData; without one it only returns the id.
std::string TeamTopPlayersTournamentHandler::ParseTournamentId(const std::string& storageValue) const {
  const auto config = storage::FromJsonText<TeamTopPlayersLeaderboardConfig>(storageValue);
  if (!config || config->id.empty())
    throw std::runtime_error("[Team]: the top players tournament's configuration does not read");
  if (_tournamentsData) {
    _tournamentsData->TeamTopPlayersTournamentId = config->id;
    _tournamentsData->TeamTopPlayersTournamentSpecs = config->specs.ToTournamentSpecs();
  }
  return config->id;
}

// Gives an empty id while there is no session, so it can be called before the login has finished.
std::string TeamTopPlayersTournamentHandler::GetLeaderboardOwnerId() const {
  return _serverData && _serverData->Session ? _serverData->Session->UserId : std::string();
}

void TeamTopPlayersTournamentHandler::SaveTournament(std::optional<backend::Tournament> tournament) {
  if (_tournamentsData) _tournamentsData->TeamTopPlayersTournament = std::move(tournament);
}

void TeamTopPlayersTournamentHandler::SaveLeaderboardTopPlayersRecords(
    const std::vector<live_events::LeaderboardUserData>& usersData, int limit) {
  // The filter runs outside the null check, so it also does its work when there is no
  // TournamentsData to hold the result.
  auto kept = RemoveBannedUsers(usersData, limit, false);
  if (_tournamentsData) _tournamentsData->TeamTopPlayersLeaderboardTopPlayerRecords = std::move(kept);
}

std::optional<std::vector<live_events::LeaderboardUserData>> TeamTopPlayersTournamentHandler::GetLeaderboardTopPlayersRecords()
    const {
  if (!_tournamentsData) return std::nullopt;
  return _tournamentsData->TeamTopPlayersLeaderboardTopPlayerRecords;
}

void TeamTopPlayersTournamentHandler::SaveLeaderboardRecordsAroundOwner(
    const std::vector<live_events::LeaderboardUserData>& usersData, int) {
  // Kept as listed: no ban list and no window around the player.
  if (_tournamentsData) _tournamentsData->TeamTopPlayersLeaderboardRecordsAroundOwner = usersData;
}

void TeamTopPlayersTournamentHandler::SaveUserRecord(std::optional<live_events::LeaderboardUserData> userData) {
  if (_tournamentsData) _tournamentsData->TeamTopPlayersLeaderboardUserRecord = std::move(userData);
}

void TeamTopPlayersTournamentHandler::SetBanFlag(bool isBanned) {
  // TeamData is a pointer of its own inside the prefs, so both are checked; with either one absent
  // the flag is dropped.
  if (_prefs && _prefs->TeamData) _prefs->TeamData->SetIsPlayerBanned(isBanned);
}

}  // namespace tilvane::teams
