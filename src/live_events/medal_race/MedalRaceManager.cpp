/*
 * Turns won levels of the contest into tickets, keeps them in saved data until the server has
 * them, and ends the contest with a prize claim. A win is cached first and then synchronised, so a
 * failed write leaves the tickets for the next synchronisation. A synchronisation joins if needed,
 * writes the cache, and fetches the tournament, the leaderboard and the server time. The saved
 * cache, the sent-but-not-fetched count and the shown total must change together, or tickets are
 * counted twice or lost from view. Coroutines do the server work, and three flags keep
 * synchronisations, cache writes and restarts from overlapping.
 */
#include "live_events/medal_race/MedalRaceManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "analytics/IMedalRaceEventEmitter.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogicUtility.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopManager.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/medal_race/IMedalRaceScreens.h"
#include "live_events/medal_race/MedalRaceTournamentHandler.h"
#include "platform/async/Waits.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "server/DDADataManager.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/RPCFunctionManager.h"
#include "server/ServerData.h"
#include "server/functions/MedalRaceTournamentRecords.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/IServerStorage.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

namespace {

// The reader of the winners' document is given this type to throw, so its catch takes document
// problems and lets other exceptions through.
class WinnersDocumentError : public std::runtime_error {
 public:
  // The path is put in brackets only when there is one: "source (path): problem", else "source:
  // problem".
  WinnersDocumentError(const std::string& source, const std::string& path, const std::string& problem)
      : std::runtime_error(source + (path.empty() ? "" : " (" + path + ")") + ": " + problem) {}
};

// Accepts the text only when all of it is one int: "120" gives 120, while "120x", " 120", an empty
// text or a number too large for int gives the fallback.
int ToInt(const std::string& text, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A server prize's name in the selected language, else its first localized entry, else its plain name.
std::string LocalizedOrFirst(const storage::CustomLocalizedString& localized, const std::string& plain,
                             std::string_view localeCode) {
  const std::string chosen = LocalizedTitle(localized, "", localeCode);
  if (!chosen.empty()) return chosen;
  for (const auto& entry : localized.entries)
    if (!entry.text.empty()) return entry.text;
  return plain;
}

}  // namespace

// The subscribed callback holds `this`, so it has to be removed before the manager goes. The
// receivers must therefore still exist at this point.
MedalRaceManager::~MedalRaceManager() {
  if (_receivers && _reinitializeSubscription) _receivers->medalRace.OnReinitialize.Remove(_reinitializeSubscription);
}

// These bindings are optional: a pointer may stay null, and most methods then do less or return a
// neutral value instead of failing.
void MedalRaceManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager)
      .Optional(_config)
      .Optional(_receivers)
      .Optional(_tournamentHandler)
      .Optional(_tournamentsData)
      .Optional(_serverData)
      .Optional(_ddaDataManager)
      .Optional(_coreMetaData)
      .Optional(_resourceManager)
      .Optional(_rewardManager)
      .Optional(_shopManager)
      .Optional(_emitter)
      .Optional(_screens)
      .Optional(_strings)
      .Optional(_logicUtility)
      .Optional(_serverStorage);
}

// Null without the saved preferences. Callers either test it or first ask IsJoinedToTournament,
// which is true only when the data exists.
storage::MedalRaceData* MedalRaceManager::Data() const {
  return _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
}

int MedalRaceManager::CurrentLevel() const {
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel()
                                                                  : 0;
}

// Without the saved record the count is 0, so the win is paid as a first try.
int MedalRaceManager::LoseCount() const {
  if (!_playerPrefsManager || !_playerPrefsManager->DDAData) return 0;
  return _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace).loseCountInCurrentLevel;
}

// Owns the coroutine while it is unfinished. Finished tasks are swept out at the next call, so the
// list does not grow with each synchronisation.
void MedalRaceManager::Run(async::Task<> task) {
  std::erase_if(_tasks, [](const async::Task<>& t) { return t.IsCompleted(); });
  if (!task.IsCompleted()) _tasks.push_back(std::move(task));
}

// Runs again after each accepted server record, so the subscription is guarded by its id; a second
// one would save every record twice. Setup comes before InitializeData because the latter asks
// whether the event is active.
void MedalRaceManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->medalRace.OnReinitialize.Add(
        [this](const server::MedalRaceLiveEventServerData& record) { SaveLiveEventData(record); });
  if (storage::MedalRaceData* data = Data()) Setup(data->LiveEventServerData(), data->LiveEventClientData());
  InitializeData();
  DownloadWinnersNames();
}

// A record without both times is dropped and the saved one stays. Without saved data the record is
// used in memory only.
void MedalRaceManager::SaveLiveEventData(const server::MedalRaceLiveEventServerData& record) {
  if (record.startTime <= 0 || record.endTime <= 0) return;
  storage::MedalRaceData* data = Data();
  if (!data) {
    Setup(record, liveEventClientData);
    return;
  }
  const std::string_view locale = _strings ? _strings->SelectedLocaleCode() : std::string_view();
  // Only the base part of the record is stored here; the title, lottery date and prizes have their
  // own setters. All of them must be stored before Initialize, which sets the event up from the
  // saved data and not from `record`.
  data->SetLiveEventServerData(static_cast<const LiveEventServerData&>(record));
  data->SetTitle(LocalizedOrFirst(record.localizedTitle, record.title, locale));
  data->SetLotteryDate(record.lotteryDate);
  data->SetFirstPrize(record.firstPrize);
  data->SetSecondPrize(record.secondPrize);
  data->SetThirdPrize(record.thirdPrize);
  data->SetLotteryPrize(record.lotteryPrize);
  Initialize();
}

// Starts a contest from nothing: clearing the tournament id makes the player not joined, and
// clearing the paid flag stops InitializeData from synchronising. ResetChain is the smaller reset
// that keeps both.
void MedalRaceManager::SetActivationData() {
  if (storage::MedalRaceData* data = Data()) {
    data->SetPaidCompetitionCoin(false);
    data->SetCurrentLevelNumber(1);
    data->SetFirstTryMedals(0);
    data->SetFirstTryMedalsSeenInProgressBar(0);
    data->SetLastOpenedSliderPrizeFirstTryMedalPoint(0);
    data->SetCachedTickets(0);
    data->SetTotalTickets(0);
    data->SetHasReceivedReward(false);
    data->SetTournamentId("");
    data->SetResetFrequency(0);
    data->SetIsTutorialDone(false);
    // Whole days from the event's duration: 72 gives 3. The day of the contest and its booster
    // coefficient are counted from this number.
    data->SetDurationDays(liveEventServerData.duration / 24);
  }
  // The cache was just set to 0, so nothing may be left to subtract from it at the next fetch.
  _sentAwaitingFetch = 0;
  if (_ddaDataManager)
    _ddaDataManager->SetField(app::CoreLevelContext::MedalRace, server::DDAFieldEnum::loseCountInCurrentLevel, 0);
  if (_tournamentsData) {
    _tournamentsData->ResetMedalRaceData();
    _tournamentsData->SelfMedalRaceTickets = 0;
  }
}

void MedalRaceManager::SaveData() {
  if (storage::MedalRaceData* data = Data()) {
    data->SetLiveEventServerData(liveEventServerData);
    data->SetLiveEventClientData(liveEventClientData);
  }
}

bool MedalRaceManager::CanActiveEvent() { return _config && CurrentLevel() >= _config->activationMinLevel; }
bool MedalRaceManager::CanPreActiveEvent() { return _config && CurrentLevel() >= _config->preActivationMinLevel; }

void MedalRaceManager::OnEventStart() {
  if (_emitter) _emitter->OnStart();
}

// Only a player who paid has something to claim after the deadline. For others, or without saved
// data, the event finishes at once.
void MedalRaceManager::OnEventPostActive() {
  const storage::MedalRaceData* data = Data();
  if (!data || !data->PaidCompetitionCoin()) FinishEvent();
}

// The ranking is kept because the next join request sends it as `medalRaceRank`.
void MedalRaceManager::OnEventFinished() {
  if (_emitter) _emitter->OnFinish();
  SaveLastRanking();
}

// --- Levels and tickets ---

void MedalRaceManager::OnMedalRaceWin(int medals, int levelNumber, const Callback& onComplete) {
  storage::MedalRaceData* data = Data();
  if (data && _config) {
    const int current = data->CurrentLevelNumber();
    // Only the level the chain stands on moves it: at level 4 a win of 4 leads to 5, while a
    // repeated win of 3 changes nothing here. From the last level on, any level number is
    // accepted. The tickets below are cached in either case.
    if (levelNumber == current || current >= _config->medalRaceTotalLevels) {
      data->SetCurrentLevelNumber(current + 1);
      if (current + 1 > _config->medalRaceTotalLevels) OnMedalRaceLevelsComplete();
      // The lose count chooses the ticket set, so the tickets of this win must be calculated
      // before this reset; afterwards the same win would be paid as a first try.
      if (_ddaDataManager)
        _ddaDataManager->SetField(app::CoreLevelContext::MedalRace, server::DDAFieldEnum::loseCountInCurrentLevel, 0);
    }
  }
  // Cache before synchronising: the synchronisation sends what the cache holds, and the tickets
  // stay saved if it fails.
  SetupParametersAfterWining(medals);
  InitializeData(onComplete);
}

void MedalRaceManager::InitializeData(const Callback& onComplete) {
  // The waiting callback learns only that the running synchronisation ended, not whether it
  // succeeded.
  if (_isFetchOperationInProgress) {
    if (onComplete) _waitingCallbacks.push_back(onComplete);
    return;
  }
  const storage::MedalRaceData* data = Data();
  if ((IsEventActive() || IsEventPostActive()) && data && data->PaidCompetitionCoin() && _tournamentHandler) {
    // The same callback serves success and failure, so a caller waiting to go on is not held up by
    // a server error.
    UpdateTournamentData(onComplete, onComplete);
    return;
  }
  if (onComplete) onComplete();
}

// Not a pure calculation: with `increaseGoldMedals` a first-try win also saves its medals, so a
// caller that only wants to display the number must pass false.
int MedalRaceManager::CalculateMedalRaceTickets(app::LevelDifficulty levelDifficulty, bool increaseGoldMedals,
                                                bool useBoosterCoefficient) {
  if (!_config) throw std::logic_error("MedalRaceManager: no MedalRaceConfig bound");
  const app::MedalRaceRewardWinLevel* set = nullptr;
  switch (levelDifficulty) {
    case app::LevelDifficulty::Normal: set = &_config->normalLevelReward; break;
    case app::LevelDifficulty::Hard: set = &_config->hardLevelReward; break;
    case app::LevelDifficulty::SuperHard: set = &_config->superHardLevelReward; break;
    default: throw std::out_of_range("levelDifficulty");
  }
  int tickets = GetTicketsInTryCount(*set, increaseGoldMedals);
  if (useBoosterCoefficient && _coreMetaData) tickets *= _coreMetaData->SelectedBoosterCoefficient;
  return tickets;
}

// The cases are losses before the win: 0 is the first try, 1 the second, 2 the third, and more
// share the last set.
int MedalRaceManager::GetTicketsInTryCount(const app::MedalRaceRewardWinLevel& rewardSet, bool increaseFirstTryMedals) {
  switch (LoseCount()) {
    case 0: {
      storage::MedalRaceData* data = Data();
      // The total is tested before the addition, so the last one may pass it: with a total of 10,
      // 9 medals plus 2 become 11, and after that nothing is added.
      if (increaseFirstTryMedals && data && _config &&
          data->FirstTryMedals() < _config->medalRaceSliderPrizes.totalFirstTryMedals)
        data->SetFirstTryMedals(data->FirstTryMedals() + rewardSet.firstTryMedals);
      return rewardSet.firstTryTickets;
    }
    case 1: return rewardSet.secondTryTickets;
    case 2: return rewardSet.thirdTryTickets;
    default: return rewardSet.forthOrSoTryTickets;
  }
}

int MedalRaceManager::GetMedalRaceExtraMoveMedalsReward(int medals) const {
  if (!_config) return 0;
  const float product = _config->extraMoveMedalCoefficient * static_cast<float>(medals);
  // The default rounding mode sends halves to the even number: 0.5 × 5 = 2.5 gives 2, and 0.5 × 7
  // = 3.5 gives 4. The limit is applied after rounding.
  const int rounded = static_cast<int>(std::nearbyint(product));
  return std::min(rounded, _config->extraMoveMedalLimit);
}

// `baseReward` must not be boosted already: a base of 10 with coefficient 3 and 4 extra gives 34,
// but passing 30 would give 94.
int MedalRaceManager::GetMedalRaceFinalReward(int baseReward, int extraMoveReward, int boosterCoefficient) {
  // The win screen shows the moves' tickets as "+ N" beside the boosted base, so they are added unboosted.
  return (boosterCoefficient >= 2 ? baseReward * boosterCoefficient : baseReward) + extraMoveReward;
}

// Raises two numbers by the same amount: the tickets the server still lacks and the total the
// player sees. With 5 cached and 20 shown, a win of 8 gives 13 cached and 28 shown.
void MedalRaceManager::CacheUserTicketsCount(int tickets) {
  storage::MedalRaceData* data = Data();
  if (!data) return;
  data->SetCachedTickets(data->CachedTickets() + tickets);
  int total = tickets;
  if (_tournamentsData) {
    _tournamentsData->SelfMedalRaceTickets += tickets;
    total = _tournamentsData->SelfMedalRaceTickets;
  } else {
    total = data->TotalTickets() + tickets;
  }
  data->SetTotalTickets(total);
}

// Takes a total, not an increment: with 20 shown, 26 caches 6 more, and 20 or less does nothing.
// The total therefore cannot be lowered this way.
void MedalRaceManager::SetTickets(int tickets) {
  const int self = _tournamentsData ? _tournamentsData->SelfMedalRaceTickets : 0;
  if (tickets > self) CacheUserTicketsCount(tickets - self);
}

// --- Popups and hints ---

MedalRacePopupKind MedalRaceManager::GetCurrentPopupKind() const {
  if (!IsEventActive() && !IsEventPostActive()) return MedalRacePopupKind::None;
  // A joined player keeps the main popup after the deadline, since the claim takes place then. One
  // who has not joined can be invited only while the event is active.
  if (IsJoinedToTournament()) return MedalRacePopupKind::Main;
  return IsEventActive() ? MedalRacePopupKind::Activation : MedalRacePopupKind::None;
}

bool MedalRaceManager::CanShowPopup() {
  return CheckEventActivation() && _coreMetaData && !_coreMetaData->IsMedalRaceActivationPopupShown &&
         !IsJoinedToTournament();
}

bool MedalRaceManager::CanShowHint() { return CheckEventActivation() && !IsJoinedToTournament(); }

bool MedalRaceManager::ShouldGoStraightToMedalRacePopup() {
  return _coreMetaData && _coreMetaData->CoreLevelContext == app::CoreLevelContext::MedalRace && IsEventActive();
}

// --- League, restart, day and boosters ---

const app::MedalRaceLeague* MedalRaceManager::GetMedalRaceLeague() const {
  if (!_config) return nullptr;
  return _config->GetLeague(CurrentLevel(), _shopManager ? _shopManager->GetUserPurchaseAmount() : 0);
}

int MedalRaceManager::GetMedalRaceLeagueRequiredCoin(const app::MedalRaceLeague& league) const {
  const auto& coins = league.medalRaceLeagueRequiredCoinNumbers;
  if (coins.empty()) return 0;
  const int level = CurrentLevel();
  int required = coins.front().requiredCoinNumber;
  // The loop does not stop at the first match, so later entries win where ranges overlap. With 1
  // to 50 for 10 coins and 40 to 100 for 20, level 45 costs 20, and level 200 falls back to the
  // first entry's 10.
  for (const auto& entry : coins)
    if (entry.minLevel <= level && level <= entry.maxLevel) required = entry.requiredCoinNumber;
  return required;
}

int MedalRaceManager::GetMedalRaceLeagueRequiredCoinNumber() const {
  const app::MedalRaceLeague* league = GetMedalRaceLeague();
  return league ? GetMedalRaceLeagueRequiredCoin(*league) : 0;
}

void MedalRaceManager::OnPaidCompetitionPrice(Callback onSuccess, Callback onFail) {
  // Fails at once instead of waiting, because a waiting callback could not tell success from
  // failure and the caller marks the price as paid on success.
  if (_isFetchOperationInProgress || !_tournamentHandler) {
    if (onFail) onFail();
    return;
  }
  UpdateTournamentData(std::move(onSuccess), std::move(onFail));
}

// The coins are checked first but taken only after the server confirmed the new score, so a failed
// restart costs nothing and leaves the chain as it was. On failure the overlay closes by its own
// time-out.
void MedalRaceManager::RestartMedalRace(Callback onSuccess) {
  if (!_config || _restarting) return;
  if (_resourceManager &&
      !_resourceManager->HasEnoughCoinsOrOpenShop(_config->restartPrice, economy::ShopOpenSource::MedalRaceRestart))
    return;
  if (_screens) _screens->ShowLoading();
  Run(RestartMedalRaceData(
      [this, onSuccess = std::move(onSuccess)] {
        ResetChain();
        if (_resourceManager) _resourceManager->Buy(_config->restartPrice, economy::ShopOpenSource::MedalRaceRestart);
        if (_screens) _screens->HideLoading();
        if (onSuccess) onSuccess();
        // Comes after the reset, so the new synchronisation finds an empty cache and brings in the
        // lowered server score.
        InitializeData();
      },
      [] {}));
}

// The player stays in the same tournament: the tournament id and the paid flag are not touched.
// Call it only once the server's score has been taken back, or the next fetch would show the old
// tickets again.
void MedalRaceManager::ResetChain() {
  storage::MedalRaceData* data = Data();
  if (!data) return;
  data->SetCurrentLevelNumber(1);
  data->SetFirstTryMedals(0);
  data->SetFirstTryMedalsSeenInProgressBar(0);
  data->SetLastOpenedSliderPrizeFirstTryMedalPoint(0);
  data->SetHasReceivedReward(false);
  data->SetCachedTickets(0);
  data->SetTotalTickets(0);
  data->SetResetFrequency(data->ResetFrequency() + 1);
  _sentAwaitingFetch = 0;
  if (_tournamentsData) _tournamentsData->SelfMedalRaceTickets = 0;
  if (_emitter) _emitter->OnReset();
}

async::Task<> MedalRaceManager::RestartMedalRaceData(Callback onSuccess, Callback onFail) {
  // Being joined also proves that the saved data exists, which the code below uses without another
  // test.
  if (!IsJoinedToTournament() || !_tournamentHandler || !_serverData) {
    if (onFail) onFail();
    co_return;
  }
  _restarting = true;
  // A write of the cache in flight first lands, so the server's own score below is what it holds.
  if (_isFlushInProgress) co_await async::WaitWhile([this] { return _isFlushInProgress; });
  storage::MedalRaceData* data = Data();
  const int self = _tournamentsData ? _tournamentsData->SelfMedalRaceTickets : 0;
  // The shown total counts the tickets not written yet: the server holds the rest.
  const int onServer = std::max(0, self - (data->CachedTickets() - _sentAwaitingFetch));
  bool confirmed = false;
  try {
    // Only the callback proves that the record was written; an exception, or a return without the
    // callback, counts as failure. A score of 0 is written as well, since the reset waits for this
    // confirmation.
    co_await _tournamentHandler->SubmitScoreToTournament(
        data->TournamentId(), -static_cast<std::int64_t>(onServer), [&](backend::LeaderboardRecord) { confirmed = true; },
        _tournamentHandler->GetUserRecordMetadata("", ""), 0);
  } catch (const std::exception& error) {
    core::Log::Error(std::string("Medal Race: restart failed: ") + error.what());
  }
  // Cleared before the callbacks run, so that they may ask for another restart.
  _restarting = false;
  if (confirmed) {
    if (onSuccess) onSuccess();
  } else if (onFail) {
    onFail();
  }
}

int MedalRaceManager::GetCurrentDayInContest() const {
  const storage::MedalRaceData* data = Data();
  const int days = data ? data->DurationDays() : 0;
  if (days < 1) return 1;
  // Kept as the game has it: the deadline on the device's wall clock against the server's reading as it came.
  const core::TimePoint deadline = Deadline();
  const core::TimePoint localDeadline = deadline + core::Clock::Current().LocalOffset(deadline);
  const core::TimePoint serverTime = _serverData ? _serverData->MedalRaceServerTime : core::TimePoint{};
  // Whole days left, the rest cut off. In a 5-day contest 60 hours left are 2 days, which makes it
  // day 3. At the very start 120 hours give day 0, and past the deadline the day could exceed 5;
  // the clamp below keeps it within 1 to 5.
  const auto left = std::chrono::duration_cast<std::chrono::hours>(localDeadline - serverTime).count() / 24;
  const std::int64_t day = static_cast<std::int64_t>(days) - left;
  return static_cast<int>(std::clamp<std::int64_t>(day, 1, days));
}

int MedalRaceManager::GetTotalContestDays() const {
  const storage::MedalRaceData* data = Data();
  return data ? data->DurationDays() : 0;
}

int MedalRaceManager::GetCurrentDayBoosterCoefficient() const {
  if (!_config || _config->boosterCoefficients.empty()) return 1;
  const int day = GetCurrentDayInContest();
  const auto count = static_cast<int>(_config->boosterCoefficients.size());
  if (day > count) {
    core::Log::Warning("Medal Race: day " + std::to_string(day) + " is past the " + std::to_string(count) +
                       " authored boosterCoefficients; the last one is used");
    return _config->boosterCoefficients.back().coefficient;
  }
  return _config->GetCurrentDayBoosterCoefficient(day);
}

// The product is fixed at the moment of choice: a day coefficient of 2 with a booster of 3 stores
// 6, and a day change during the level does not alter it. CalculateMedalRaceTickets reads the
// stored value.
void MedalRaceManager::SelectBooster(const app::MedalRaceBooster& booster) {
  if (!_coreMetaData) return;
  _coreMetaData->SelectedBoosterCoefficient = GetCurrentDayBoosterCoefficient() * booster.baseCoefficient;
  _coreMetaData->SelectedBoosterCoinPrice = booster.coinPrice;
}

void MedalRaceManager::GrantProgressBarRewards(const std::vector<app::ShopItem>& rewards, int rewardIndex) {
  if (_emitter) _emitter->OnReward(rewardIndex);
  if (_rewardManager) _rewardManager->GrantRewards(rewards);
}

std::string MedalRaceManager::GetTitle() const { return Data() ? Data()->Title() : std::string(); }
std::string MedalRaceManager::GetTournamentId() const { return Data() ? Data()->TournamentId() : std::string(); }
// The saved tournament id is the only mark of having joined; an empty one means not joined.
bool MedalRaceManager::IsJoinedToTournament() const { return Data() && !Data()->TournamentId().empty(); }

void MedalRaceManager::GoToSupportSection() {
  if (_logicUtility) _logicUtility->SendEmail("");
}

void MedalRaceManager::OnMedalRaceLevelsComplete() {
  if (_emitter) _emitter->OnComplete();
}

// --- The tournament ---

void MedalRaceManager::UpdateTournamentData(Callback onSuccess, Callback onFail) {
  _isFetchOperationInProgress = true;
  Run(UpdateTournamentDataRoutine(std::move(onSuccess), std::move(onFail)));
}

// The flag is cleared and the list moved out before the calls, because a callback may start a
// synchronisation or add itself to the waiting list again while this loop runs.
void MedalRaceManager::EndSynchronisation() {
  _isFetchOperationInProgress = false;
  auto waiting = std::move(_waitingCallbacks);
  _waitingCallbacks.clear();
  for (auto& callback : waiting) callback();
}

async::Task<> MedalRaceManager::UpdateTournamentDataRoutine(Callback onSuccess, Callback onFail) {
  // For failures before EndSynchronisation only. Used later, it could clear the flag of a newer
  // synchronisation.
  auto fail = [this, &onFail] {
    EndSynchronisation();
    if (onFail) onFail();
  };
  if (!IsJoinedToTournament()) {
    bool joined = false;
    co_await JoinToMedalRaceTournament([&joined] { joined = true; }, {});
    if (!joined) {
      fail();
      co_return;
    }
  }
  bool listed = false;
  try {
    // The cache is written before the fetches so that they can already include these tickets. A
    // failed write is logged inside the call and does not stop the synchronisation.
    co_await SubmitCachedUserScores();
    co_await _tournamentHandler->FetchTournament(_config->tournamentSpecs, GetTournamentId(), {});
    listed = true;
  } catch (const std::exception& error) {
    core::Log::Error(std::string("Medal Race: tournament: ") + error.what());
  }
  if (!listed) {
    fail();
    co_return;
  }
  // Another synchronisation may start from here; this one still fetches the leaderboard.
  EndSynchronisation();
  try {
    co_await FetchMedalRaceLeaderboardData({});
    if (!_serverData || !_serverData->Client || !_serverData->Session) throw std::runtime_error("not signed in");
    auto call = _serverData->Client->RpcAsync(*_serverData->Session, ServerTimeRpc, "");
    const backend::RpcResult reply = co_await std::move(call);
    const auto seconds = server::RPCFunctionManager::ParseSeconds(reply.Payload);
    // A reply that is not a number is treated like a failed fetch: listeners are not told, and the
    // previous server time stays for the day count.
    if (!seconds) throw std::runtime_error("the server time is not a number");
    _serverData->MedalRaceServerTime = FromUnixSeconds(*seconds);
  } catch (const std::exception& error) {
    core::Log::Error(std::string("Medal Race: leaderboard: ") + error.what());
    // The waiting callbacks have already run, so only this caller's failure callback is left.
    if (onFail) onFail();
    co_return;
  }
  InvokeOnLeaderboardDataFetched();
  if (onSuccess) onSuccess();
}

std::string MedalRaceManager::GetMedalRaceTournamentRequestPayload() const {
  // A rank whose saved data is not there keeps the default of the parameters.
  server::MedalRaceGetTournamentParameters parameters;
  parameters.level = CurrentLevel();
  if (const storage::MedalRaceData* data = Data()) parameters.medalRaceRank = data->LastRanking();
  if (_playerPrefsManager) {
    if (_playerPrefsManager->NLData) parameters.nLRank = _playerPrefsManager->NLData->LastRanking();
    if (_playerPrefsManager->SquidGameData)
      parameters.squidRank = _playerPrefsManager->SquidGameData->LastTournamentRanking();
    if (_playerPrefsManager->NewSquidGameData)
      parameters.newSquidRank = _playerPrefsManager->NewSquidGameData->LastTournamentRanking();
  }
  parameters.purchaseAmount = _shopManager ? _shopManager->GetUserPurchaseAmount() : 0;
  return json::Dump(json::FieldWriter<>().WriteRoot(parameters));
}

async::Task<> MedalRaceManager::JoinToMedalRaceTournament(Callback onSuccess, Callback onFail) {
  // Already joined: neither callback runs, so callers must test this beforehand if they depend on
  // one.
  if (IsJoinedToTournament()) co_return;
  try {
    std::string id;
    co_await _tournamentHandler->JoinToTournament(GetMedalRaceTournamentRequestPayload(),
                                                  [&id](std::string joined) { id = std::move(joined); });
    // An empty id would be saved as "not joined", so it is treated as a failed join. The id is
    // saved before `onSuccess`, which may already rely on it.
    if (id.empty()) throw std::runtime_error("no tournament was joined");
    SaveUserTournamentId(id);
  } catch (const std::exception& error) {
    core::Log::Error(std::string("Medal Race: join: ") + error.what());
    if (onFail) onFail();
    co_return;
  }
  if (onSuccess) onSuccess();
}

void MedalRaceManager::SaveUserTournamentId(const std::string& id) {
  if (storage::MedalRaceData* data = Data()) data->SetTournamentId(id);
}

async::Task<> MedalRaceManager::SubmitCachedUserScores(Callback onComplete) {
  // One write of the cache at a time: a second one would send the same tickets again.
  if (_isFlushInProgress) co_await async::WaitWhile([this] { return _isFlushInProgress; });
  storage::MedalRaceData* data = Data();
  if (!data || !IsJoinedToTournament() || !_tournamentHandler) co_return;
  // Leaves out what an earlier write delivered but no fetch has confirmed: 12 cached with 5
  // already sent writes 7.
  const int sent = data->CachedTickets() - _sentAwaitingFetch;
  if (sent < 1) co_return;
  _isFlushInProgress = true;
  bool written = false;
  try {
    co_await _tournamentHandler->SubmitScoreToTournament(data->TournamentId(), sent,
                                                         [&written](backend::LeaderboardRecord) { written = true; },
                                                         _tournamentHandler->GetUserRecordMetadata("", ""), 0);
  } catch (const std::exception& error) {
    core::Log::Error(std::string("Medal Race: tickets not written: ") + error.what());
  }
  _isFlushInProgress = false;
  // Without a confirmed write the cache is unchanged, so the next synchronisation sends the same
  // tickets. `onComplete` runs only after a confirmed write.
  if (!written) co_return;
  const bool listsFetched = _tournamentsData && _tournamentsData->MedalRaceLeaderboardTopPlayerRecords &&
                            _tournamentsData->MedalRaceLeaderboardRecordsAroundOwner;
  if (listsFetched)
    data->SetCachedTickets(std::max(0, data->CachedTickets() - sent));
  else
    // The shown total comes from the cache until a fetch brings the server's: clear it then.
    _sentAwaitingFetch += sent;
  if (onComplete) onComplete();
}

async::Task<> MedalRaceManager::FetchMedalRaceLeaderboardData(Callback onComplete) {
  co_await _tournamentHandler->FetchLeaderboardRecords(_config->tournamentSpecs, GetTournamentId(),
                                                       std::move(onComplete));
}

void MedalRaceManager::InvokeOnLeaderboardDataFetched() {
  IsLeaderboardDataFetched = true;
  // The fetched score now contains the tickets sent earlier, so they leave the cache before
  // UpdateSelfScore adds the two. With 50 on the server, 12 cached and 7 of them sent, the total
  // is 50 + 5 = 55; in the other order it would be 62.
  if (_sentAwaitingFetch > 0) {
    if (storage::MedalRaceData* data = Data()) data->SetCachedTickets(std::max(0, data->CachedTickets() - _sentAwaitingFetch));
    _sentAwaitingFetch = 0;
  }
  UpdateSelfScore();
  OnLeaderboardDataFetched.Invoke();
}

const LeaderboardUserData* MedalRaceManager::FindOwnUserData(const std::vector<LeaderboardUserData>& usersData) {
  for (const auto& line : usersData)
    if (line.IsOwnerRecord) return &line;
  return nullptr;
}

void MedalRaceManager::UpdateSelfScore() {
  if (_tournamentsData && _tournamentsData->MedalRaceLeaderboardRecordsAroundOwner) {
    // When the player's own line is not in the list, the shown total stays as it was.
    if (const LeaderboardUserData* own = FindOwnUserData(*_tournamentsData->MedalRaceLeaderboardRecordsAroundOwner)) {
      // The server's total plus what is still cached is the total the player sees.
      const int server = std::max(0, ToInt(own->MedalAmount, 0));
      _tournamentsData->SelfMedalRaceTickets = server + (Data() ? Data()->CachedTickets() : 0);
      if (storage::MedalRaceData* data = Data()) data->SetTotalTickets(_tournamentsData->SelfMedalRaceTickets);
    }
  }
  SaveLastRanking();
}

// Without a record the last saved ranking is kept.
void MedalRaceManager::SaveLastRanking() {
  if (_tournamentsData && _tournamentsData->MedalRaceLeaderboardUserRecord && Data())
    Data()->SetLastRanking(_tournamentsData->MedalRaceLeaderboardUserRecord->Ranking);
}

// --- Prizes and winners ---

int MedalRaceManager::OwnPlace() const {
  return _tournamentsData && _tournamentsData->MedalRaceLeaderboardUserRecord
             ? _tournamentsData->MedalRaceLeaderboardUserRecord->Ranking
             : 0;
}

const app::MedalRaceLeaderboardReward* MedalRaceManager::GetRankingRewards(int ranking) const {
  if (!_config) return nullptr;
  // The first three prizes are named by the live event's record and looked up by id in the
  // configuration. An id that is not found gives null; the position ranges below are not tried for
  // these places.
  if (ranking >= 1 && ranking <= 3) {
    storage::MedalRaceData* data = Data();
    if (!data) return nullptr;
    const std::string& id = ranking == 1   ? data->FirstPrize().id
                            : ranking == 2 ? data->SecondPrize().id
                                           : data->ThirdPrize().id;
    return GetRewardWithId(id);
  }
  for (const auto& reward : _config->medalRaceLeaderboardPrizes)
    if (reward.minPosition <= ranking && ranking <= reward.maxPosition) return &reward;
  return nullptr;
}

const app::MedalRaceLeaderboardReward* MedalRaceManager::GetLotteryReward() const {
  storage::MedalRaceData* data = Data();
  return data ? GetRewardWithId(data->LotteryPrize().id) : nullptr;
}

// The pointer leads into the configuration, so it is valid only as long as that object and its
// prize list stay unchanged.
const app::MedalRaceLeaderboardReward* MedalRaceManager::GetRewardWithId(const std::string& id) const {
  if (!_config) return nullptr;
  for (const auto& reward : _config->medalRaceLeaderboardPrizes)
    if (reward.rewardId == id) return &reward;
  return nullptr;
}

bool MedalRaceManager::IsUserFirstThree() const {
  if (!_config || !_tournamentsData || !_tournamentsData->MedalRaceLeaderboardUserRecord) return false;
  const int place = OwnPlace();
  // The limit comes from the configuration and need not be three, whatever the method's name says.
  // With a count of 5, place 5 is included.
  return place > 0 && place <= _config->definitePrizeGettingPeopleCount;
}

bool MedalRaceManager::DoesUserHaveReward() const {
  if (!_tournamentsData || !_tournamentsData->MedalRaceLeaderboardUserRecord) return false;
  return GetRankingRewards(OwnPlace()) != nullptr;
}

// The claim goes through the rewards display, the grant, the lottery message and the end of the
// event, each step started by the closing of the one before. Without a player record it does
// nothing, so it can be called again after a fetch.
void MedalRaceManager::GrantMedalRaceRewards(Callback onComplete) {
  storage::MedalRaceData* data = Data();
  if (!data || !_tournamentsData || !_tournamentsData->MedalRaceLeaderboardUserRecord) return;
  const LeaderboardUserData own = *_tournamentsData->MedalRaceLeaderboardUserRecord;
  if (IsUserFirstThree()) {
    // These places get the message only: no items are granted, `onComplete` does not run and the
    // event is not finished here.
    if (_screens) _screens->ShowMedalRaceWinFirstThreeMessage(data->Title(), std::to_string(own.Ranking));
    return;
  }
  // The steps hold copies, because they run from screen callbacks after this method has returned.
  auto finish = [this, onComplete] {
    if (onComplete) onComplete();
    FinishEvent();
  };
  const app::MedalRaceLeaderboardReward* reward = GetRankingRewards(own.Ranking);
  if (!reward || reward->rewardItems.empty()) {
    core::Log::Error("Medal Race: couldn't find reward!");
    finish();
    return;
  }
  auto lottery = [this, finish, tickets = own.MedalAmount] {
    storage::MedalRaceData* stored = Data();
    if (_screens && stored)
      _screens->ShowMedalRaceLotteryDateMessage(stored->LotteryDate(), tickets, finish);
    else
      finish();
  };
  // The items were granted in an earlier claim that did not reach its end, so only the lottery
  // message is shown again.
  if (data->HasReceivedReward()) {
    lottery();
    return;
  }
  const std::vector<app::ShopItem> items = reward->rewardItems;
  auto grant = [this, items, lottery] {
    if (_rewardManager) _rewardManager->GrantMedalRaceRewards(items);
    // Saved right after the grant and before the lottery message, so a claim broken off while that
    // message is open does not grant the items twice.
    if (storage::MedalRaceData* stored = Data()) stored->SetHasReceivedReward(true);
    lottery();
  };
  if (_screens)
    _screens->ShowRewards(items, grant);
  else
    grant();
}

// The task is kept in a member, so a later call puts its own read in place of the stored one.
void MedalRaceManager::DownloadWinnersNames() {
  if (_serverStorage == nullptr) return;
  _winnersDownload = DownloadWinnersNamesRoutine();
}

async::Task<> MedalRaceManager::DownloadWinnersNamesRoutine() {
  // The storage retries until the server answers; the task is ours, so it ends with the manager.
  auto read = _serverStorage->Read(WinnersKey, WinnersCollection, "", true, true);
  const std::optional<storage::StorageItem> item = co_await std::move(read);
  if (item) ReceiveWinnersNames(item->JsonValue);
}

bool MedalRaceManager::ReceiveWinnersNames(const std::string& jsonValue) {
  // The server's text is outside input: whatever does not read as the record is dropped quietly and the
  // previous winners stay.
  try {
    json::FieldReader<WinnersDocumentError> reader("medalrace/winners");
    const json::Json node = reader.Parse(jsonValue);
    if (!node.is_object()) reader.Fail("not a JSON object");
    app::WinnersNames winners;
    reader.ReadRoot(node, winners);
    // A document with another number of names is refused without a log line. The stored winners
    // are replaced only after this test, so a refused document leaves them as they were.
    if (winners.winnersNames.size() != WinnersCount) return false;
    _winnersNames = std::move(winners);
    _hasGotWinners = true;
    return true;
  } catch (const WinnersDocumentError& e) {
    core::Log::Debug(std::string("[MedalRaceManager]: winners not taken: ") + e.what());
    return false;
  }
}

}  // namespace tilvane::live_events
