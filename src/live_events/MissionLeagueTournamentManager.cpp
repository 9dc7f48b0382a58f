/*
 * Keeps the player's league score in step with the server through coroutines on one thread.
 * InitializeData decides whether an update may start; UpdateTournamentData then flushes kept
 * points, lists, joins and fetches in that order, and EndUpdate releases whoever waited. A score
 * write flushes the kept points too, sends its own increment and then asks for an update. Saved
 * data is reached only through the virtual accessors and may disappear during a wait, so HasData()
 * is asked again after a co_await before it is used.
 */
#include "live_events/MissionLeagueTournamentManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "live_events/framework/TournamentHandler.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {

void MissionLeagueTournamentManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_tournamentHandler).Optional(_tournamentsData);
}

TournamentLeaderboard* MissionLeagueTournamentManager::Leaderboard() const {
  return _tournamentsData ? _tournamentsData->Of(Type()) : nullptr;
}

// UpdateTournamentData uses the handler without checking it, so the test here is what makes that
// call valid. When a condition fails there is nothing to wait for and the callback runs at once.
void MissionLeagueTournamentManager::InitializeData(std::function<void()> onComplete) {
  if (_isFetchOperationInProgress) {
    // The running update calls it when it ends, so a caller behind a loading overlay is not left waiting.
    if (onComplete) _waitingCallbacks.push_back(std::move(onComplete));
    return;
  }
  if (_tournamentHandler && HasData() && IsActivationPopupShown() && IsRunActiveOrPostActive()) {
    UpdateTournamentData(std::move(onComplete)).Forget();
    return;
  }
  if (onComplete) onComplete();
}

// The flag is cleared and the list is moved out before any callback runs. A callback may therefore
// call InitializeData again, start a new update and queue new callbacks without disturbing this
// loop. Empty callbacks were never queued, so each can be called directly.
void MissionLeagueTournamentManager::EndUpdate() {
  _isFetchOperationInProgress = false;
  auto waiting = std::move(_waitingCallbacks);
  _waitingCallbacks.clear();
  for (auto& callback : waiting) callback();
}

async::Task<> MissionLeagueTournamentManager::UpdateTournamentData(std::function<void()> onComplete) {
  _isFetchOperationInProgress = true;
  bool listed = false;
  try {
    // Kept points go first so that the total fetched below already contains them; otherwise the
    // local score would be replaced by a total that lacks them. If the player has not joined yet,
    // the flush sends nothing and the points stay kept.
    co_await SubmitCachedUserScores();
    co_await _tournamentHandler->FetchTournaments(Specs(), LastEventNumber(), {});
    listed = true;
  } catch (const std::exception& error) {
    core::Log::Error(std::string("mission league tournaments: ") + error.what());
  }
  if (!listed) {
    if (onComplete) onComplete();
    EndUpdate();
    co_return;
  }
  bool fetched = false;
  try {
    // A join can end without success and without an exception, so membership is tested again
    // before the leaderboard is fetched.
    if (!IsJoinedToTournament()) co_await JoinToTournament({});
    if (IsJoinedToTournament()) {
      co_await FetchLeaderboardData({});
      fetched = true;
    }
  } catch (const std::exception& error) {
    // A failed join or fetch ends the update quietly; the screens show the leaderboard as not loaded.
    core::Log::Warning(std::string("mission league leaderboard: ") + error.what());
  }
  if (fetched) {
    // The flag and the last ranking are set before the event fires, so listeners read the new
    // values.
    IsLeaderboardDataFetched = true;
    SaveLastRanking();
    OnLeaderboardDataFetched.Invoke();
    // Without a line of the player's there is no total to take: the local score stays.
    const TournamentLeaderboard* board = Leaderboard();
    if (board && board->UserRecord) OnUserScoreUpdate(*board->UserRecord);
    if (onComplete) onComplete();
  }
  EndUpdate();
}

// Returns without the callback when the player has already joined or the join is not confirmed.
// Requires a tournament handler.
async::Task<> MissionLeagueTournamentManager::JoinToTournament(std::function<void()> onComplete) {
  if (IsJoinedToTournament() || !HasData()) co_return;
  // The id is copied because the accessor returns a reference to a saved field that may change
  // during the wait. The join is then recorded for the tournament that was actually asked for.
  const std::string id = TournamentId();
  bool joined = false;
  co_await _tournamentHandler->JoinToTournament(id, [&](std::string) { joined = true; }, TournamentTitle(),
                                                GetUserRecordMetadata("", ""));
  if (!joined || !HasData()) co_return;
  SetJoinedTournamentId(id);
  OnJoined();
  if (onComplete) onComplete();
}

async::Task<> MissionLeagueTournamentManager::FetchLeaderboardData(std::function<void()> onComplete) {
  co_await _tournamentHandler->FetchLeaderboardRecords(Specs(), TournamentId(), std::move(onComplete));
}

// Membership is a comparison of ids, not a flag, so when a run brings a new tournament id the
// player counts as not joined without any reset.
bool MissionLeagueTournamentManager::IsJoinedToTournament() const {
  return HasData() && TournamentId() == JoinedTournamentId();
}

void MissionLeagueTournamentManager::SubmitUserScoreToLeaderboard(int scores, std::function<void()> onComplete) {
  if (!_tournamentHandler || !HasData()) return;
  SubmitUserScoreToLeaderboardAsync(scores, std::move(onComplete)).Forget();
}

// Writes one increment after the kept points. If the backend refuses it, the increment joins the
// cache: 30 kept and 20 refused make 50 for the next flush. Other errors are only logged and leave
// the cache as it was.
async::Task<> MissionLeagueTournamentManager::SubmitUserScoreToLeaderboardAsync(int scores,
                                                                               std::function<void()> onComplete) {
  co_await SubmitCachedUserScores();
  if (!HasData()) co_return;
  BeforeScoreWrite();
  bool written = false;
  bool refused = false;
  try {
    co_await _tournamentHandler->SubmitScoreToTournament(TournamentId(), scores,
                                                         [&](backend::LeaderboardRecord) { written = true; },
                                                         GetUserRecordMetadata("", ""), 0);
  } catch (const backend::ApiResponseException&) {
    refused = true;
  } catch (const std::exception& error) {
    core::Log::Error(std::string("mission league score write: ") + error.what());
  }
  if (refused && HasData()) {
    SetCachedScore(CachedScore() + scores);
    OnScoreWriteRefused();
    co_return;
  }
  if (!written) co_return;
  // Asks for an update so that the local score takes the tournament's new total. The callback
  // follows without waiting for that update to end.
  InitializeData();
  if (onComplete) onComplete();
}

async::Task<> MissionLeagueTournamentManager::SubmitCachedUserScores(std::function<void()> onComplete) {
  // One flush at a time: a second one would send the same kept points again.
  if (_isFlushInProgress) co_await async::WaitWhile([this] { return _isFlushInProgress; });
  // These tests come after the wait because the flush that just ended may have emptied the cache.
  if (!_tournamentHandler || !HasData() || !IsJoinedToTournament() || CachedScore() < 1) co_return;
  _isFlushInProgress = true;
  // The amount is fixed before the wait, since more points may be kept while the write runs. With
  // 30 sent and 12 added meanwhile, the cache holds 42 and 42 - 30 leaves 12. If the cache was
  // lowered in between, the floor of 0 stops it from going negative.
  const int sent = CachedScore();
  std::optional<backend::LeaderboardRecord> record;
  try {
    co_await _tournamentHandler->SubmitScoreToTournament(TournamentId(), sent,
                                                         [&](backend::LeaderboardRecord r) { record = std::move(r); },
                                                         GetUserRecordMetadata("", ""), 0);
  } catch (const std::exception& error) {
    core::Log::Error(std::string("mission league kept points: ") + error.what());
  }
  // Reached after a caught error as well; if the flag stayed set, later flushes would wait without
  // end.
  _isFlushInProgress = false;
  if (!record || !HasData()) co_return;
  // Points kept while the write ran are still to be sent.
  SetCachedScore(std::max(0, CachedScore() - sent));
  OnUserScoreUpdate(_tournamentHandler->GetLeaderboardUserData(*record, Type()));
  if (onComplete) onComplete();
}

// The tournament's total replaces the local score, even when it is lower. It is limited to the
// range of an int first: 3000000000 becomes 2147483647 and -5 becomes 0. The event fires after the
// score is set.
void MissionLeagueTournamentManager::OnUserScoreUpdate(const LeaderboardUserData& record) {
  if (!HasData()) return;
  SetScore(static_cast<int>(std::clamp<std::int64_t>(MedalBasedLeaderboardUserDataComparer::Amount(record.MedalAmount),
                                                     0, INT32_MAX)));
  ONUserScoreUpdate.Invoke();
}

// A non-empty argument wins over the saved setting, and without settings the field is an empty
// string, so both keys are always present. The writes above pass empty arguments and so send the
// saved name and avatar.
std::string MissionLeagueTournamentManager::GetUserRecordMetadata(const std::string& nickname,
                                                                  const std::string& avatarUrl) const {
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  json::Json metadata = json::Json::object();
  metadata["nickname"] = !nickname.empty() ? nickname : (settings ? settings->PlayerName() : std::string());
  metadata["avatarUrl"] = !avatarUrl.empty() ? avatarUrl : (settings ? settings->AvatarUrl() : std::string());
  return metadata.dump();
}

// With 10 top records and 5 around the owner, rank 15 still counts as near and rank 16 does not.
bool MissionLeagueTournamentManager::IsUserRecordNearTopPlayers() const {
  const TournamentLeaderboard* board = Leaderboard();
  if (!board || !board->UserRecord) return false;
  const app::TournamentSpecs specs = Specs();
  return board->UserRecord->Ranking <= specs.topRecords + specs.recordsAroundOwner;
}

// Without a line of the player's on the board, the ranking saved earlier stays as it is.
void MissionLeagueTournamentManager::SaveLastRanking() {
  const TournamentLeaderboard* board = Leaderboard();
  if (HasData() && board && board->UserRecord) SetLastTournamentRanking(board->UserRecord->Ranking);
}

}  // namespace tilvane::live_events
