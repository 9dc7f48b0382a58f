/*
 * Drives one event run from unlock to reward: medals are cached in the leaderboard module, and a
 * refresh writes them, joins a tournament if there is none yet and starts the leaderboard read.
 * InitializeData is the entry to that refresh and lets one run at a time, queueing the callbacks
 * of later requests. Long operations are coroutines held in _tasks, and a successful read updates
 * the self score and last ranking before listeners hear of it. At the end the rank selects a
 * reward pack, the ranking is saved and the event is finished, after which the run's data is
 * reset. Most collaborators are optional pointers, checked before use.
 */
#include "live_events/ticket_leaderboard/NLManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "analytics/INLEventEmitter.h"
#include "app/config/LiveEventsConfig.h"
#include "economy/shop/RewardManager.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/framework/LiveEventScenarioModule.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/ticket_leaderboard/INLScreens.h"
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"
#include "platform/async/Waits.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/CohortManager.h"
#include "server/HybridConfigManager.h"
#include "server/LiveEventsRemoteConfig.h"
#include "server/RPCFunctionManager.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {

namespace {

// The whole text must be a number: "12" gives 12, while "12a", an empty text, "+5" or a value too
// large for int give the fallback.
int ToInt(const std::string& text, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A static object, so GetConfig can return a reference that stays valid after the call.
const app::GeneralLiveEventConfig& NoConfig() {
  static const app::GeneralLiveEventConfig none;
  return none;
}

}  // namespace

// The subscribed lambda holds `this`, so it must be removed before the manager goes away.
NLManager::~NLManager() {
  if (_hybridConfigManager && _configsUpdatedSubscription)
    _hybridConfigManager->OnConfigsUpdated.Remove(_configsUpdatedSubscription);
}

void NLManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_configs)
      .Optional(_liveEventsConfig)
      .Optional(_buildConfigs)
      .Optional(_hybridConfigManager)
      .Optional(_cohortManager)
      .Optional(_serverData)
      .Optional(_tournamentsData)
      .Optional(_moduleFactory)
      .Optional(_levelSelection)
      .Optional(_rewardManager)
      .Optional(_emitter)
      .Optional(_screens);
}

storage::NLData* NLManager::Data() const { return _playerPrefsManager ? _playerPrefsManager->NLData : nullptr; }

const NLManager::LocalData& NLManager::GetLocalData() {
  storage::NLData* data = Data();
  return data ? data->LiveEventData() : _fallbackLocal;
}

// Must choose the same place as GetLocalData, saved data first and the fallback second, or a
// written record would not be read back.
void NLManager::SetLocalData(LocalData data) {
  if (storage::NLData* saved = Data())
    saved->SetLiveEventData(std::move(data));
  else
    _fallbackLocal = std::move(data);
}

const app::GeneralLiveEventConfig& NLManager::GetConfig() {
  return _liveEventsConfig ? _liveEventsConfig->nL : NoConfig();
}

void NLManager::Initialize() {
  if (_moduleFactory) SetModuleFactory(_moduleFactory);
  // The id doubles as a guard: a second Initialize does not subscribe again.
  if (_hybridConfigManager && !_configsUpdatedSubscription)
    _configsUpdatedSubscription = _hybridConfigManager->OnConfigsUpdated.Add([this] { RefreshRemoteConfig(); });
  GeneralLiveEvent::Initialize();
  RefreshRemoteConfig();
  if (_serverData && _serverData->Client) Run(FetchServerTime());
  InitializeData();
}

void NLManager::Dispose() {
  _tasks.clear();
  GeneralLiveEvent::Dispose();
}

// Keeps a task nobody awaits alive until it ends. Finished tasks are swept out only here, on the
// next call, and one that is already complete is not stored. A task that calls Run from its own
// body is not complete yet, so the sweep leaves it in place.
void NLManager::Run(async::Task<> task) {
  std::erase_if(_tasks, [](const async::Task<>& t) { return t.IsCompleted(); });
  if (!task.IsCompleted()) _tasks.push_back(std::move(task));
}

void NLManager::RefreshRemoteConfig() {
  if (!_hybridConfigManager) return;
  const auto remote = _hybridConfigManager->GetConfig<server::LiveEventsRemoteConfig>();
  if (!remote) return;
  // Without a cohort manager the runs are applied with an empty cohort name.
  UpdateRemoteConfig(&remote->nL, _cohortManager ? _cohortManager->GetCohort() : std::string());
}

// Started through Run with no one awaiting it, so a failure is caught and logged here; the event
// then goes on without a server time from this call.
async::Task<> NLManager::FetchServerTime() {
  try {
    co_await _serverData->WaitToConnect();
    // The session is dereferenced on the next step, so the connection has to be there first.
    auto call = _serverData->Client->RpcAsync(*_serverData->Session, ServerTimeRpc, "");
    const backend::RpcResult reply = co_await std::move(call);
    // A reply that does not parse as seconds leaves the time as it was.
    if (const auto seconds = server::RPCFunctionManager::ParseSeconds(reply.Payload))
      SetServerTime(FromUnixSeconds(*seconds));
  } catch (const std::exception& error) {
    core::Log::Warning(std::string("NL: no server time: ") + error.what());
  }
}

int NLManager::CurrentLevel() const {
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel()
                                                                  : 0;
}

// The comparison is strict. With a last level of 100 and a count of 10, level 90 leaves 10 and is
// still locked, while level 91 leaves 9 and is unlocked. A player past the last level gets a
// negative remainder, which also unlocks for a positive count. Missing configs mean locked.
bool NLManager::IsInsideLastLevelsLimit() const {
  if (!_buildConfigs || !_configs) return false;
  return _buildConfigs->lastLevelLimit - CurrentLevel() < _configs->levelsRemainingCount;
}

bool NLManager::IsReadyToActivateAllowed() {
  return ModularLiveEvent::IsReadyToActivateAllowed() && IsInsideLastLevelsLimit();
}

bool NLManager::CanActivate() { return ModularLiveEvent::CanActivate() && IsInsideLastLevelsLimit(); }

// The base class handles the change first. Finished then wipes the run's data, and Active starts a
// refresh so that the player joins the tournament without having to win a level first.
void NLManager::OnStateChange(EventState state) {
  GeneralLiveEvent::OnStateChange(state);
  if (state == EventState::Finished) ResetData();
  if (state == EventState::Active) InitializeData();
}

void NLManager::OnModulesListUpdated() {
  // The condition is a lambda, not a stored result, so it is evaluated against the player's level
  // at the time the module asks.
  if (auto* popup = GetModule<LiveEventPopupModule>()) popup->precondition = [this] { return IsUnlocked(); };
  if (auto* scenario = GetModule<LiveEventScenarioModule>()) scenario->allowPredicate = [this] { return IsUnlocked(); };
  if (auto* leaderboard = GetModule<LiveEventLeaderboardModule>(); leaderboard && _configs) {
    // Works on a copy of the module's config and sets it back whole, so fields not named here keep
    // their values.
    LiveEventLeaderboardModuleConfig config = leaderboard->Config();
    config.tournamentIdPrefix = TournamentPrefix;
    config.tournamentCategory = _configs->tournamentSpecs.category;
    config.tournamentMaxSize = _configs->tournamentSpecs.maxSize;
    config.leaderboardTopRecordsCount = _configs->tournamentSpecs.topRecords;
    // One setting serves both sides of the player: a value of 3 asks for 3 records above and 3
    // below.
    config.leaderboardRelativeRecordsTopCount = _configs->tournamentSpecs.recordsAroundOwner;
    config.leaderboardRelativeRecordsBottomCount = _configs->tournamentSpecs.recordsAroundOwner;
    leaderboard->SetConfig(std::move(config));
  }
}

void NLManager::OnModuleActionStart(LiveEventModule& module) {
  if (dynamic_cast<LiveEventScenarioModule*>(&module)) IsShowingScenario = true;
}

// Only the scenario module matters here; other modules leave both flags alone. IsScenarioJustShown
// is raised here but not lowered again in this class, so whoever reacts to it has to clear it.
void NLManager::OnModuleActionDone(LiveEventModule& module) {
  if (dynamic_cast<LiveEventScenarioModule*>(&module)) {
    IsScenarioJustShown = true;
    IsShowingScenario = false;
  }
}

bool NLManager::IsNLAnyKindOfActive() {
  const EventState state = GetEventState();
  return state == EventState::ReadyToActivate || state == EventState::Active || state == EventState::PreActive ||
         state == EventState::PostActive;
}

LiveEventLeaderboardModule* NLManager::Leaderboard() const { return GetModule<LiveEventLeaderboardModule>(); }

bool NLManager::IsJoinedToATournament() const { return Leaderboard() && Leaderboard()->IsJoined(); }

std::string NLManager::GetTournamentId() const { return Leaderboard() ? Leaderboard()->GetTournamentId() : std::string(); }

std::vector<LeaderboardUserData> NLManager::GetTopRecords() const {
  return Leaderboard() ? Leaderboard()->TopRecords() : std::vector<LeaderboardUserData>{};
}

std::vector<LeaderboardUserData> NLManager::GetRelativeRecords() const {
  return Leaderboard() ? Leaderboard()->RelativeRecords() : std::vector<LeaderboardUserData>{};
}

std::vector<LeaderboardUserData> NLManager::GetMixedRecords() const {
  return Leaderboard() && Leaderboard()->MixedRecords() ? *Leaderboard()->MixedRecords()
                                                        : std::vector<LeaderboardUserData>{};
}

std::optional<LeaderboardUserData> NLManager::GetSelfRecord() const {
  return Leaderboard() ? Leaderboard()->GetSelfRecord() : std::nullopt;
}

// The pointer points into `list`, so the caller must keep that vector alive and unchanged. The
// record getters return by value, so store their result before searching it.
const LeaderboardUserData* NLManager::FindOwnUserData(const std::vector<LeaderboardUserData>& list) {
  for (const auto& line : list)
    if (line.IsOwnerRecord) return &line;
  return nullptr;
}

std::size_t NLManager::FindOwnUserDataIndex(const std::vector<LeaderboardUserData>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].IsOwnerRecord) return i;
  throw std::runtime_error("_NL_[NLMainScreenController] : did not find own userin the given list of users");
}

// --- Tournament ---

void NLManager::InitializeData(Callback onComplete) {
  // The callback is queued, not dropped, and EndUpdate calls it later. Medals cached meanwhile
  // stay pending in the module.
  if (_isFetchOperationInProgress) {
    if (onComplete) _waitingCallbacks.push_back(std::move(onComplete));
    return;
  }
  if ((IsActive() || IsPostActive()) && Leaderboard()) {
    // A pending metadata text alone makes the next write refresh the player's name and avatar.
    CacheUserMedalsCount(0);
    // Set before the task starts, so a further call made while it runs takes the queueing branch
    // above.
    _isFetchOperationInProgress = true;
    Run(UpdateTournamentData(std::move(onComplete)));
    return;
  }
  // Outside the active phases, or without a leaderboard module, there is nothing to refresh, so
  // the caller is released at once.
  if (onComplete) onComplete();
}

// The flag is cleared and the queue moved out before any callback runs. A callback may therefore
// call InitializeData again: it starts a new refresh or joins a fresh queue, and the vector being
// looped over does not change.
void NLManager::EndUpdate() {
  _isFetchOperationInProgress = false;
  auto waiting = std::move(_waitingCallbacks);
  _waitingCallbacks.clear();
  for (auto& callback : waiting) callback();
}

// Sets the flag itself as well, for callers that do not come through InitializeData. The write
// comes before the read so that the fetched leaderboard can include the medals just written; for a
// player who has not joined, the write step returns at once. The read is started as its own task
// and not awaited here, so the flag covers the write and the join but not the read.
async::Task<> NLManager::UpdateTournamentData(Callback onComplete) {
  _isFetchOperationInProgress = true;
  try {
    co_await SubmitCachedUserScores();
    if (IsJoinedToATournament()) {
      Run(FetchNLLeaderboardData(onComplete));
    } else {
      // The lambda holds its own copy of `onComplete`, and it runs only if the join succeeds.
      co_await JoinToNLTournament([this, onComplete] { Run(FetchNLLeaderboardData(onComplete)); });
    }
  } catch (const std::exception& error) {
    core::Log::Error(std::string("NL: refresh: ") + error.what());
    if (onComplete) onComplete();
  }
  EndUpdate();
}

// Tries the remote run's title first, then the configured default text, then the localization id,
// so a title is empty only when all of these are.
std::string NLManager::TournamentTitle() const {
  const auto& run = CurrentRun();
  if (run) {
    const std::string title = LocalizedTitle(run->localizedTitle, run->title, "");
    if (!title.empty()) return title;
  }
  if (!_configs) return {};
  return !_configs->tournamentName.defaultValue.empty() ? _configs->tournamentName.defaultValue
                                                        : _configs->tournamentName.localizationId;
}

async::Task<> NLManager::JoinToNLTournament(Callback onComplete) {
  LiveEventLeaderboardModule* leaderboard = Leaderboard();
  // A player who is already joined stops here, so OnNLStart below is emitted once per successful
  // join and not on each refresh.
  if (!leaderboard || leaderboard->IsJoined()) co_return;
  const auto& run = CurrentRun();
  // A run size below 1 counts as not given: 50 is passed on as 50, while 0 or -1 becomes 0. Title
  // and size are worked out before the join suspends.
  const int maxSize = run && run->size >= 1 ? run->size : 0;
  const auto [id, joined] =
      co_await leaderboard->JoinTournamentViaModuleConfig(TournamentTitle(), GetEventNumber(), GetEventIteration(), maxSize);
  if (!joined) co_return;
  if (_emitter) _emitter->OnNLStart();
  if (onComplete) onComplete();
}

// The callback runs only after a successful read. A failed one leaves the self score, the last
// ranking and IsLeaderboardDataFetched as they were.
async::Task<> NLManager::FetchNLLeaderboardData(Callback onComplete) {
  LiveEventLeaderboardModule* leaderboard = Leaderboard();
  if (!leaderboard) co_return;
  const bool read = co_await leaderboard->UpdatePlayerRecords();
  if (!read) co_return;
  // Comes before the callback, so the callback already sees the new self score.
  InvokeOnLeaderboardDataFetched();
  if (onComplete) onComplete();
}

async::Task<> NLManager::SubmitCachedUserScores(Callback onComplete) {
  // One write at a time: the module refuses a second one while the first runs, so this one waits for it.
  if (_isSubmitting) co_await async::WaitWhile([this] { return _isSubmitting; });
  // Looked up after the wait, so the checks below see what the previous write left behind.
  LiveEventLeaderboardModule* leaderboard = Leaderboard();
  if (!leaderboard || !leaderboard->IsJoined()) co_return;
  // Both must be empty to skip the write: zero medals with a metadata text still go out, which is
  // how a name or avatar change is sent.
  if (leaderboard->PendingScores() == 0 && leaderboard->PendingScoresLastMetadata().empty()) co_return;
  _isSubmitting = true;
  const auto record = co_await leaderboard->SubmitCachedScore();
  _isSubmitting = false;
  if (!record) {
    // Only unwritten medals count as a failure to report. If the refused write carried metadata
    // alone, nothing is pending in medals and the flag stays as it was. The module is looked up
    // again because the write suspended in between.
    if (Leaderboard() && Leaderboard()->PendingScores() > 0) IsScoreSubmissionFailed = true;
    co_return;
  }
  if (onComplete) onComplete();
}

// --- Medals ---

void NLManager::OnNLWin(int medals, const Callback& onComplete) {
  // The medals must be cached before the refresh starts, because its first step is to write what
  // is pending.
  SetupParametersAfterWining(medals);
  InitializeData(onComplete);
}

void NLManager::SetupParametersAfterWining(int medals) {
  if (_levelSelection) _levelSelection->ChangeCurrentLevelAfterWining();
  CacheUserMedalsCount(medals);
}

void NLManager::CacheUserMedalsCount(int medals) {
  if (LiveEventLeaderboardModule* leaderboard = Leaderboard())
    leaderboard->CacheScore(medals, GetUserRecordMetadata("", ""));
}

// Caches only the difference to the last known self score. With a self score of 30, a target of 50
// caches 20, while a target of 30 or less caches nothing. Without tournament data the score counts
// as 0.
void NLManager::SetMedals(int medals) {
  const int self = _tournamentsData ? _tournamentsData->SelfNLScore : 0;
  if (self < medals) CacheUserMedalsCount(medals - self);
}

// An empty argument falls back to the saved settings, and without settings to an empty text, so
// both keys are present in the JSON in every case.
std::string NLManager::GetUserRecordMetadata(const std::string& nickname, const std::string& avatarUrl) const {
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  json::Json metadata = json::Json::object();
  metadata["nickname"] = !nickname.empty() ? nickname : (settings ? settings->PlayerName() : std::string());
  metadata["avatarUrl"] = !avatarUrl.empty() ? avatarUrl : (settings ? settings->AvatarUrl() : std::string());
  return json::Dump(metadata);
}

// --- End ---

const app::NLReward* NLManager::GetSelectedNLPresentPack(int rank) const {
  if (!_configs) return nullptr;
  // Both ends of a pack's range are included and the first match wins, so the order of the packs
  // matters if ranges overlap. With packs for 1 to 1 and 2 to 10, rank 2 takes the second and rank
  // 11 gets none.
  for (const app::NLReward& pack : _configs->rewards)
    if (pack.minPosition <= rank && rank <= pack.maxPosition) return &pack;
  return nullptr;
}

void NLManager::GrantNLRewards(int rank, Callback onComplete) {
  const app::NLReward* pack = GetSelectedNLPresentPack(rank);
  // A rank without a reward still has to end the event, so this path skips the display and the
  // grant but completes in the same way.
  if (!pack || pack->RewardItems.empty()) {
    OnGrantRewardComplete(rank, onComplete);
    return;
  }
  const std::vector<app::ShopItem> items = pack->RewardItems;
  // Granting waits until the rewards display closes. The lambda owns copies of the items, rank and
  // callback, since it may run long after this method has returned.
  auto grant = [this, rank, items, onComplete] {
    if (_rewardManager) _rewardManager->GrantNLRewards(items);
    if (_emitter) _emitter->OnNLReward();
    OnGrantRewardComplete(rank, onComplete);
  };
  if (_screens)
    _screens->ShowRewards(items, grant);
  else
    grant();
}

// The ranking is saved before FinishEvent because it is read from the leaderboard module, which
// ResetData resets when the event becomes Finished. The caller's callback comes last and so sees
// the finished event.
void NLManager::OnGrantRewardComplete(int rank, const Callback& callback) {
  if (_emitter) _emitter->OnNLFinish(rank);
  SaveLastRanking();
  FinishEvent();
  _onClearNotifBadge.Invoke();
  if (callback) callback();
}

// Without an own line the previously saved ranking stays.
void NLManager::SaveLastRanking() {
  const auto own = GetSelfRecord();
  storage::NLData* data = Data();
  if (own && data) data->SetLastRanking(own->Ranking);
}

// The medal amount arrives as text: "35" sets the score to 35, "-4" is raised to 0, and a text
// that is not a number keeps the current score.
void NLManager::UpdateSelfScore() {
  // Before the player's first score reaches the tournament there is no own line: the self score stays.
  if (const auto own = GetSelfRecord(); own && _tournamentsData)
    _tournamentsData->SelfNLScore = std::max(0, ToInt(own->MedalAmount, _tournamentsData->SelfNLScore));
  SaveLastRanking();
}

// The flag and the self score are updated before the event fires, so listeners can read both.
void NLManager::InvokeOnLeaderboardDataFetched() {
  IsLeaderboardDataFetched = true;
  UpdateSelfScore();
  OnLeaderboardDataFetched.Invoke();
}

void NLManager::ResetData() {
  if (storage::NLData* data = Data()) {
    data->SetLevelsIndexPlayedByUser({});
    data->SetCurrentLevelNumber(0);
    data->SetLevelsPlayedByUserCount(0);
    data->SetIsMainScreenShown(false);
    data->SetIsOnNextNLMatchButtonClick(false);
    data->SetNumberOfUsedShuffles(0);
  }
  // Outside the data check, so this flag, the tournament data and the leaderboard module are reset
  // even without saved data.
  IsLeaderboardDataFetched = false;
  if (_tournamentsData) _tournamentsData->ResetNLData();
  if (LiveEventLeaderboardModule* leaderboard = Leaderboard()) leaderboard->Reset();
}

// Reads the scenario module's saved text. A list with at least one entry, such as [1], counts as
// shown; an empty list, a missing key, or text that is empty or not a JSON object counts as not
// shown.
bool NLManager::IsScenarioShown() {
  const std::string text = GetModuleData(LiveEventScenarioModule::ModuleTypeName, "");
  if (text.empty()) return false;
  const auto parsed = json::Parse(text);
  const json::Json* shown = parsed && parsed->is_object() ? json::Find(*parsed, "lastShownScenarioTaskNumbers") : nullptr;
  return shown && shown->is_array() && !shown->empty();
}

}  // namespace tilvane::live_events
