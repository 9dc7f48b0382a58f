/*
 * Carries a won level to the backend and brings the ranked teams back. A refresh started by
 * UpdateTournamentData runs in RunRefresh: it reads the board's configuration if no id is known,
 * sends the cached level, fetches the tournament and then its lists, and each step needs the one
 * before it to have left its data in TournamentsData. _isFetchOperationInProgress keeps a second
 * refresh from starting, and callbacks and coroutines hold a weak pointer to _alive to learn
 * whether the manager still exists. After a level win the top-players board is refreshed last.
 */
#include "teams/TeamTopTeamsLeaderboardManager.h"

#include <exception>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "teams/TeamLeaderboardNetwork.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsTournamentHandler.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {

// Releasing _alive here is what expires the weak pointers held by pending work. Nothing else may
// keep a strong copy of it, or late callbacks would take a destroyed manager for a living one.
TeamTopTeamsLeaderboardManager::~TeamTopTeamsLeaderboardManager() = default;

void TeamTopTeamsLeaderboardManager::Inject(di::Injector& in) {
  in.Optional(_tournamentsData)
      .Optional(_handler)
      .Optional(_prefs)
      .Optional(_serverData)
      .Optional(_network)
      .Optional(_badWordsFilterManager)
      .Optional(_topPlayers);
}

void TeamTopTeamsLeaderboardManager::Initialize() {
  if (!_isFetchOperationInProgress) UpdateTournamentData({}, {});
}

void TeamTopTeamsLeaderboardManager::InitializeData(std::function<void()> onComplete) {
  if (!_isFetchOperationInProgress) UpdateTournamentData(onComplete, onComplete);
}

void TeamTopTeamsLeaderboardManager::OnLevelWin(int levelNumber, std::function<void()> onComplete) {
  // Cached before the check below, so a win during a running refresh is still kept for a later
  // one; onComplete is not called in that case.
  CacheLevelScore(levelNumber);
  if (_isFetchOperationInProgress) return;
  // Serves as both outcomes, so the top-players board is refreshed even when this one fails. The
  // weak pointer is checked after onComplete because that callback may itself destroy the manager.
  auto done = [this, onComplete, alive = std::weak_ptr<bool>(_alive)] {
    if (onComplete) onComplete();
    if (alive.expired()) return;
    if (_topPlayers && !_topPlayers->IsFetchOperationInProgress()) _topPlayers->UpdateTournamentData({}, {});
  };
  UpdateTournamentData(done, done);
}

// Each call overwrites the last level: if 41 and then 42 are cached before a report goes out, only
// 42 is sent.
void TeamTopTeamsLeaderboardManager::CacheLevelScore(int levelNumber) {
  if (_prefs && _prefs->TeamData) _prefs->TeamData->SetCachedTeamScore(levelNumber);
}

void TeamTopTeamsLeaderboardManager::UpdateTournamentData(std::function<void()> onSuccess, std::function<void()> onFail) {
  if (_isFetchOperationInProgress) return;
  // _network and _prefs are not required here: without them a refresh sends no score but still
  // fetches the lists.
  if (!_handler || !_tournamentsData || !_serverData) {
    if (onFail) onFail();
    return;
  }
  // Set before the coroutine starts, so that a request made from inside its first steps is already
  // turned away. RunRefresh clears it again.
  _isFetchOperationInProgress = true;
  async::Forget(RunRefresh(std::move(onSuccess), std::move(onFail)));
}

async::Task<> TeamTopTeamsLeaderboardManager::RunRefresh(std::function<void()> onSuccess, std::function<void()> onFail) {
  const std::weak_ptr<bool> alive = _alive;
  bool failed = false;
  try {
    // The id stays in TournamentsData, so only the first successful refresh has to read the
    // configuration; a failed read leaves it empty and the next refresh tries again.
    if (!IsJoinedToTournament()) {
      auto join = JoinToTeamTopTeamsTournament({}, {});
      const bool joined = co_await std::move(join);
      if (alive.expired()) co_return;
      if (!joined) {
        // Cleared before onFail, so a callback that asks for another refresh is not turned away.
        _isFetchOperationInProgress = false;
        if (onFail) onFail();
        co_return;
      }
    }
    // This waits for the report to be started, not for its answer, so the lists fetched below may
    // still show the team's earlier score.
    auto submit = SubmitCachedTeamScores({});
    co_await std::move(submit);
    if (alive.expired()) co_return;
    const std::string id = GetTournamentId();
    // The work is chained through callbacks: when the tournament has been fetched its lists are
    // requested, and only when these have arrived is the board marked as fetched and onSuccess
    // run. Each callback checks the weak pointer again, because the manager can go away between
    // any two of them.
    auto fetch = _handler->FetchTournament(_tournamentsData->TeamTopTeamsTournamentSpecs, id,
                                           [this, alive, onSuccess] {
                                             if (alive.expired()) return;
                                             FetchLeaderboardData([this, alive, onSuccess] {
                                               if (alive.expired()) return;
                                               IsLeaderboardDataFetched = true;
                                               if (onSuccess) onSuccess();
                                             });
                                           });
    co_await std::move(fetch);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[Team]: refreshing the top teams leaderboard failed: ") + e.what());
    failed = true;
  }
  // Must come before any use of a member, since the manager may have been destroyed while the
  // coroutine was suspended. Failure is only noted in the catch block, so that the flag is cleared
  // before onFail runs here.
  if (alive.expired()) co_return;
  _isFetchOperationInProgress = false;
  if (failed && onFail) onFail();
}

async::Task<> TeamTopTeamsLeaderboardManager::SubmitCachedTeamScores(std::function<void()> onComplete) {
  storage::TeamData* data = _prefs ? _prefs->TeamData : nullptr;
  // 0 means that nothing is pending, as levels count from 1. When it returns here onComplete is
  // not run; that happens only after a report has succeeded.
  if (!data || data->CachedTeamScore() < 1 || !_network) co_return;
  // Errors are caught here so that a report that cannot be sent does not stop the refresh from
  // fetching the lists; the cached level stays for the next attempt.
  try {
    if (_serverData && !_serverData->IsConnected()) {
      auto wait = _serverData->WaitToConnect();
      co_await std::move(wait);
    }
    // Read again after the wait, so a level cached in the meantime is the one that goes out.
    const int sent = data->CachedTeamScore();
    const int level = _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
    // The success callback compares the cached level with the one it sent. If 41 was sent and 42
    // cached before the answer, 42 is kept and goes out with a later refresh; if 41 is still
    // cached, it becomes 0 and the next call returns early.
    SubmitTeamScore(
        sent, level,
        [this, sent, onComplete, alive = std::weak_ptr<bool>(_alive)] {
          if (alive.expired()) return;
          // A newer level cached while this one was out stays pending.
          if (_prefs->TeamData->CachedTeamScore() == sent) _prefs->TeamData->SetCachedTeamScore(0);
          if (onComplete) onComplete();
        },
        {});
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[Team]: sending the team score failed: ") + e.what());
  }
}

void TeamTopTeamsLeaderboardManager::SubmitTeamScore(int score, int level, std::function<void()> onSuccess,
                                                     std::function<void()> onFail) {
  // Without a network object neither callback is run.
  if (!_network) return;
  async::Forget(_network->SubmitTeamLeaderboardScore(std::move(onSuccess),
                                                     [onFail](ErrorCode) {
                                                       if (onFail) onFail();
                                                     },
                                                     score, level));
}

// Nothing is joined on the backend: the handler reads the configuration and stores id and specs in
// TournamentsData, which is why the returned id is ignored. Exceptions become a false result.
// onSuccess is called outside the try block, so an error thrown by it is not reported as a failed
// join.
async::Task<bool> TeamTopTeamsLeaderboardManager::JoinToTeamTopTeamsTournament(std::function<void()> onSuccess,
                                                                             std::function<void()> onFail) {
  try {
    auto read = _handler->GetTournamentId(std::string());
    co_await std::move(read);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[Team]: joining the top teams tournament failed: ") + e.what());
    if (onFail) onFail();
    co_return false;
  }
  if (onSuccess) onSuccess();
  co_return true;
}

std::string TeamTopTeamsLeaderboardManager::GetTournamentId() const {
  if (!IsJoinedToTournament()) throw std::logic_error("Tournament id should not be null at this stage!");
  return _tournamentsData->TeamTopTeamsTournamentId;
}

bool TeamTopTeamsLeaderboardManager::IsJoinedToTournament() const {
  // A non-empty id is the whole test, so whatever fills or empties that field also decides whether
  // the next refresh reads the configuration.
  return _tournamentsData && !_tournamentsData->TeamTopTeamsTournamentId.empty();
}

void TeamTopTeamsLeaderboardManager::FetchLeaderboardData(std::function<void()> onComplete) {
  if (!_handler || !IsJoinedToTournament()) return;
  // The coroutine lambda captures nothing and takes everything as parameters by value. Parameters
  // are copied into the coroutine's frame, while captures would live in the temporary lambda,
  // which is gone once this statement ends, although the fetch goes on.
  async::Forget([](TeamTopTeamsTournamentHandler* handler, app::TournamentSpecs specs, std::string id,
                   std::function<void()> onComplete) -> async::Task<> {
    try {
      auto fetch = handler->FetchLeaderboardRecords(specs, id, std::move(onComplete));
      co_await std::move(fetch);
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[Team]: fetching the top teams failed: ") + e.what());
    }
  }(_handler, _tournamentsData->TeamTopTeamsTournamentSpecs, _tournamentsData->TeamTopTeamsTournamentId,
    std::move(onComplete)));
}

TeamTopTeamsLeaderboardMetaData TeamTopTeamsLeaderboardManager::GetTeamTopTeamsLeaderboardMetaData(
    const std::string& json) const {
  TeamTopTeamsLeaderboardMetaData metaData =
      storage::FromJsonText<TeamTopTeamsLeaderboardMetaData>(json).value_or(TeamTopTeamsLeaderboardMetaData{});
  // Without a filter the name is passed on exactly as the metadata has it.
  if (_badWordsFilterManager) metaData.teamName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(metaData.teamName);
  return metaData;
}

}  // namespace tilvane::teams
