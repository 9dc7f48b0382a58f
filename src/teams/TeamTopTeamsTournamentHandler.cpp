/*
 * Connects the single-tournament base to the top-teams board. The configuration read from backend
 * storage gives the id and specs, and the Save overrides fill the TeamTopTeams slots of
 * TournamentsData. Before the lists are filtered, AddCustomBannedUsers extends the ban list with
 * the teams the player reported, at once if the team data is there and otherwise through a wait
 * with a time limit.
 */
#include "teams/TeamTopTeamsTournamentHandler.h"

#include <algorithm>
#include <stdexcept>

#include "live_events/framework/TournamentsData.h"
#include "platform/async/Waits.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/RecordJson.h"
#include "teams/TeamLeaderboardRecords.h"
#include "teams/state/TeamStorageManager.h"

namespace tilvane::teams {

void TeamTopTeamsTournamentHandler::Inject(di::Injector& in) {
  SingleTournamentHandler::Inject(in);
  in.Optional(_teamStorageManager);
}

async::Task<std::string> TeamTopTeamsTournamentHandler::GetTournamentId(std::string) {
  // Client and Session are dereferenced right after this, so the connection has to be up first.
  co_await WaitToConnect();
  auto read = _serverData->Client->ReadStorageObjectsAsync(*_serverData->Session,
                                                           {{GetTournamentConfigCollection(), GetTournamentConfigKey(), ""}});
  const auto objects = co_await std::move(read);
  if (objects.empty()) throw std::runtime_error("[Team]: the top teams tournament's configuration is missing");
  co_return ParseTournamentId(objects.front().Value);
}

std::string TeamTopTeamsTournamentHandler::ParseTournamentId(const std::string& storageValue) const {
  const auto config = storage::FromJsonText<TeamTopTeamsLeaderboardConfig>(storageValue);
  // Checked before the shared data is touched, so a bad object throws and leaves the earlier id
  // and specs as they were.
  if (!config || config->id.empty())
    throw std::runtime_error("[Team]: the top teams tournament's configuration does not read");
  if (_tournamentsData) {
    _tournamentsData->TeamTopTeamsTournamentId = config->id;
    _tournamentsData->TeamTopTeamsTournamentSpecs = config->specs.ToTournamentSpecs();
  }
  return config->id;
}

void TeamTopTeamsTournamentHandler::AddReportedTeams(live_events::BannedUsers& bannedUsers) const {
  if (!_teamStorageManager) return;
  // Teams already on the list are skipped: with a and b banned and b and c reported, the result is
  // a, b and c.
  for (const std::string& team : _teamStorageManager->GetTeamGeneralServerData().reportedTeams)
    if (!bannedUsers.Contains(team)) bannedUsers.bannedUsersIds.push_back(team);
}

// onComplete runs once the list is ready, either before this returns or much later. In the second
// case only a pointer to bannedUsers is kept, so the caller must keep the list alive and in place
// until onComplete has run.
void TeamTopTeamsTournamentHandler::AddCustomBannedUsers(live_events::BannedUsers& bannedUsers,
                                                         std::function<void()> onComplete) {
  if (!_teamStorageManager || _teamStorageManager->HasFetchedTeamData()) {
    AddReportedTeams(bannedUsers);
    if (onComplete) onComplete();
    return;
  }
  async::Forget(WaitForTeamData(&bannedUsers, std::move(onComplete)));
}

async::Task<> TeamTopTeamsTournamentHandler::WaitForTeamData(live_events::BannedUsers* bannedUsers,
                                                             std::function<void()> onComplete) {
  // No temporaries in the awaited expressions: each wait is made first, then awaited.
  const std::weak_ptr<bool> alive = _alive;
  // The flag is a member and is still true after an earlier wait ran out, so it is reset before
  // the new timer starts; otherwise this wait would end at once.
  _isWaitOver = false;
  auto timer = WaitOver(alive);
  async::Forget(std::move(timer));
  // The expiry test must stay first: the other two read members, and short-circuiting keeps them
  // from being reached once the handler is gone.
  std::function<bool()> arrived = [this, alive] {
    return alive.expired() || _isWaitOver || _teamStorageManager->HasFetchedTeamData();
  };
  auto wait = async::WaitUntil(std::move(arrived));
  co_await std::move(wait);
  // The wait also ends when the handler is destroyed, and then neither the list nor onComplete may
  // be touched.
  if (alive.expired()) co_return;
  // Reached when the data has arrived or the time is up; in the latter case whatever reported
  // teams the storage holds by then are added.
  AddReportedTeams(*bannedUsers);
  if (onComplete) onComplete();
}

async::Task<> TeamTopTeamsTournamentHandler::WaitOver(std::weak_ptr<bool> alive) {
  auto delay = async::Delay(TeamDataWaitSeconds);
  co_await std::move(delay);
  // The timer runs detached and is not cancelled when the team data arrives early, so it can
  // outlive the handler and has to check before writing the flag.
  if (!alive.expired()) _isWaitOver = true;
}

void TeamTopTeamsTournamentHandler::SaveTournament(std::optional<backend::Tournament> tournament) {
  if (_tournamentsData) _tournamentsData->TeamTopTeamsTournament = std::move(tournament);
}

void TeamTopTeamsTournamentHandler::SaveLeaderboardTopPlayersRecords(
    const std::vector<live_events::LeaderboardUserData>& usersData, int limit) {
  auto kept = RemoveBannedUsers(usersData, limit, false);
  if (_tournamentsData) _tournamentsData->TeamTopTeamsLeaderboardTopPlayerRecords = std::move(kept);
}

std::optional<std::vector<live_events::LeaderboardUserData>> TeamTopTeamsTournamentHandler::GetLeaderboardTopPlayersRecords()
    const {
  if (!_tournamentsData) return std::nullopt;
  return _tournamentsData->TeamTopTeamsLeaderboardTopPlayerRecords;
}

void TeamTopTeamsTournamentHandler::SaveLeaderboardRecordsAroundOwner(
    const std::vector<live_events::LeaderboardUserData>& usersData, int limit) {
  // Unlike the top-players board, the list around the owner is filtered here too; the last
  // argument is true for this list and false for the top list.
  auto kept = RemoveBannedUsers(usersData, limit, true);
  if (_tournamentsData) _tournamentsData->TeamTopTeamsLeaderboardRecordsAroundOwner = std::move(kept);
}

void TeamTopTeamsTournamentHandler::SaveUserRecord(std::optional<live_events::LeaderboardUserData> userData) {
  if (_tournamentsData) _tournamentsData->TeamTopTeamsLeaderboardUserRecord = std::move(userData);
}

}  // namespace tilvane::teams
