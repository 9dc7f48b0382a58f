/*
 * Keeps the top-players leaderboard current: joins the tournament when no id is stored, fetches
 * the tournament, then fetches its records. UpdateTournamentData is the gate and RunRefresh does
 * the work, with _isFetchOperationInProgress keeping refreshes from overlapping. The tournament's
 * id and specs are read from the shared TournamentsData.
 */
#include "teams/TeamTopPlayersLeaderboardManager.h"

#include <exception>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "teams/TeamTopPlayersTournamentHandler.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {

void TeamTopPlayersLeaderboardManager::Inject(di::Injector& in) {
  in.Optional(_serverData).Optional(_prefs).Optional(_handler).Optional(_tournamentsData).Optional(_badWordsFilterManager);
}

void TeamTopPlayersLeaderboardManager::Initialize() {
  if (!_isFetchOperationInProgress) UpdateTournamentData({}, {});
}

// The same callback serves success and failure, so it tells the caller only that the refresh
// ended. While another refresh is running the call is ignored and onComplete is not kept.
void TeamTopPlayersLeaderboardManager::InitializeData(std::function<void()> onComplete) {
  if (!_isFetchOperationInProgress) UpdateTournamentData(onComplete, onComplete);
}

void TeamTopPlayersLeaderboardManager::UpdateTournamentData(std::function<void()> onSuccess,
                                                            std::function<void()> onFail) {
  if (_isFetchOperationInProgress) return;
  // Checked before the flag is set, so this early return can't leave later refreshes blocked.
  if (!_handler || !_tournamentsData || !_serverData) {
    if (onFail) onFail();
    return;
  }
  _isFetchOperationInProgress = true;
  async::Forget(RunRefresh(std::move(onSuccess), std::move(onFail)));
}

async::Task<> TeamTopPlayersLeaderboardManager::RunRefresh(std::function<void()> onSuccess,
                                                           std::function<void()> onFail) {
  // The object may be destroyed while the coroutine is suspended, so this copy is checked after an
  // await before any member is touched.
  const std::weak_ptr<bool> alive = _alive;
  bool failed = false;
  try {
    if (!IsJoinedToTournament()) {
      auto join = JoinToTeamTopPlayersTournament({}, {});
      const bool joined = co_await std::move(join);
      if (alive.expired()) co_return;
      if (!joined) {
        // Cleared before onFail so that the callback can start a new refresh.
        _isFetchOperationInProgress = false;
        if (onFail) onFail();
        co_return;
      }
    }
    // Throws if the join succeeded but left no id; the catch below turns that into onFail.
    const std::string id = GetTournamentId();
    auto fetch = _handler->FetchTournament(_tournamentsData->TeamTopPlayersTournamentSpecs, id,
                                           [this, alive, onSuccess] {
                                             if (alive.expired()) return;
                                             // The records fetch is detached, so the refresh can
                                             // end and the flag clear before the records arrive.
                                             // onSuccess waits for them.
                                             FetchLeaderboardData([this, alive, onSuccess] {
                                               if (alive.expired()) return;
                                               IsLeaderboardDataFetched = true;
                                               if (onSuccess) onSuccess();
                                             });
                                           });
    co_await std::move(fetch);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[Team]: refreshing the top players leaderboard failed: ") + e.what());
    failed = true;
  }
  if (alive.expired()) co_return;
  _isFetchOperationInProgress = false;
  if (failed && onFail) onFail();
}

std::string TeamTopPlayersLeaderboardManager::GetTopPlayersTournamentRequestPayload() const {
  TeamTopPlayersTournamentParameters parameters;
  parameters.level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return storage::ToJsonText(parameters);
}

// Needs _handler, which UpdateTournamentData has checked. Exceptions become a false result here,
// so RunRefresh sees a failed join as a value. After the await only parameters are used, so no
// alive check is needed.
async::Task<bool> TeamTopPlayersLeaderboardManager::JoinToTeamTopPlayersTournament(std::function<void()> onSuccess,
                                                                                 std::function<void()> onFail) {
  try {
    auto join = _handler->JoinToTournament(GetTopPlayersTournamentRequestPayload(), {});
    co_await std::move(join);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[Team]: joining the top players tournament failed: ") + e.what());
    if (onFail) onFail();
    co_return false;
  }
  if (onSuccess) onSuccess();
  co_return true;
}

std::string TeamTopPlayersLeaderboardManager::GetTournamentId() const {
  if (!IsJoinedToTournament()) throw std::logic_error("Tournament id should not be null at this stage!");
  return _tournamentsData->TeamTopPlayersTournamentId;
}

// A stored, non-empty id is the only sign of having joined.
bool TeamTopPlayersLeaderboardManager::IsJoinedToTournament() const {
  return _tournamentsData && !_tournamentsData->TeamTopPlayersTournamentId.empty();
}

void TeamTopPlayersLeaderboardManager::FetchLeaderboardData(std::function<void()> onComplete) {
  if (!_handler || !IsJoinedToTournament()) return;
  // The lambda captures nothing and takes its values as parameters, because parameters are copied
  // into the coroutine's frame while captures would die with the temporary lambda. Nobody awaits
  // this task, so it catches and logs its own exceptions.
  async::Forget([](TeamTopPlayersTournamentHandler* handler, app::TournamentSpecs specs, std::string id,
                   std::function<void()> onComplete) -> async::Task<> {
    try {
      auto fetch = handler->FetchLeaderboardRecords(specs, id, std::move(onComplete));
      co_await std::move(fetch);
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[Team]: fetching the top players failed: ") + e.what());
    }
  }(_handler, _tournamentsData->TeamTopPlayersTournamentSpecs, _tournamentsData->TeamTopPlayersTournamentId,
    std::move(onComplete)));
}

// Unreadable text gives empty fields and level 0. Only the two names are filtered; without a
// filter they are returned as received.
TeamTopPlayersLeaderboardMetaData TeamTopPlayersLeaderboardManager::GetTeamTopPlayersLeaderboardMetaData(
    const std::string& json) const {
  TeamTopPlayersLeaderboardMetaData metaData =
      storage::FromJsonText<TeamTopPlayersLeaderboardMetaData>(json).value_or(TeamTopPlayersLeaderboardMetaData{});
  if (_badWordsFilterManager) {
    metaData.displayName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(metaData.displayName);
    metaData.teamName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(metaData.teamName);
  }
  return metaData;
}

}  // namespace tilvane::teams
