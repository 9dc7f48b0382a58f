/*
 * Runs a timed duel in which the player's collected bombs are scored against a bot that carries
 * another account's name and picture. StartMatch finds the account and StartDuel stores the new
 * duel; each counted level win then adds bombs and brings the bot's score up to date through
 * GetBotScore. MatchTimerStep moves the duel from InCompetition to ResultMode and then to a win or
 * a loss. The state lives in storage::InstantShowDownData, so Initialize can resume a saved duel,
 * and OnGameStateChanged ties mode changes to the popup and timer checks.
 */
#include "live_events/instant_showdown/InstantShowDownManager.h"

#include <algorithm>
#include <cmath>

#include "app/config/Sprites.h"
#include "app/services/IGameStateManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/LiveOpsBotManager.h"
#include "live_events/races/IRaceScreens.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/InstantShowDownData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

using Mode = storage::InstantShowDownGameMode;
using std::chrono::seconds;

namespace {

// The match and result start times are both written and compared with this clock. The bot's times
// come from the connection test instead, so the two sources must not be mixed.
core::TimePoint DeviceNow() { return core::Clock::Current().UtcNow(); }

// The saved profile and the configured one have the same four fields.
app::BotConfig ToProfile(const live_events::BotConfig& saved) {
  return app::BotConfig{saved.id, saved.userScoreCoefficient, saved.scorePerMinute, saved.resetChance};
}
live_events::BotConfig ToSaved(const app::BotConfig& profile) {
  live_events::BotConfig saved;
  saved.id = profile.id;
  saved.userScoreCoefficient = profile.userScoreCoefficient;
  saved.scorePerMinute = profile.scorePerMinute;
  saved.resetChance = profile.resetChance;
  return saved;
}

}  // namespace

void InstantShowDownManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_knightRaceNetwork).Optional(_cohortManager);
  in.Optional(_screens).Optional(_liveOpsBotManager).Optional(_receivers).Optional(_random);
  in.Optional(_gameStateManager).Optional(_sprites);
}

core::RandomGenerator& InstantShowDownManager::Random() const { return _random ? *_random : core::Random::Shared(); }

// Null when there is no preferences manager, so callers check it before they touch the saved
// state.
storage::InstantShowDownData* InstantShowDownManager::Data() const {
  return _playerPrefsManager ? _playerPrefsManager->InstantShowDownData : nullptr;
}

// The static default gives callers a reference that stays valid when no config was injected.
const app::InstantShowDownConfig& InstantShowDownManager::Config() const {
  static const app::InstantShowDownConfig defaults;
  return _config ? *_config : defaults;
}

// The row is looked up once and kept in _cohort, so the unlock level and the match and result
// times come from the same row. An empty cohort list gives a default-built one.
const app::InstantShowDownCohort& InstantShowDownManager::CurrentCohort() {
  if (!_cohort) {
    const auto& cohorts = Config().cohorts;
    if (cohorts.empty()) {
      _cohort.emplace();
    } else {
      const auto provider = [](const app::InstantShowDownCohort& row) -> const app::CohortEntity& { return row; };
      _cohort = _cohortManager ? _cohortManager->GetCohortEntity(cohorts, provider) : *app::GetDefaultCohortRow(cohorts);
    }
  }
  return *_cohort;
}

int InstantShowDownManager::CurrentLevel() const {
  if (_playerPrefsManager && _playerPrefsManager->CoreGameData) return _playerPrefsManager->CoreGameData->CurrentLevel();
  return 0;
}

Mode InstantShowDownManager::GetGameState() const {
  storage::InstantShowDownData* data = Data();
  if (!data) return Mode::None;
  const int stored = static_cast<int>(data->InstantShowDownGameState());
  // The mode is read from storage as a number, so a value outside None to RewardMode is treated as
  // being out of competition.
  if (stored < static_cast<int>(Mode::None) || stored > static_cast<int>(Mode::RewardMode)) return Mode::OutOfCompetition;
  return data->InstantShowDownGameState();
}

void InstantShowDownManager::SetMode(Mode mode) {
  if (storage::InstantShowDownData* data = Data()) data->SetInstantShowDownGameState(mode);
}

// Can run more than once, because SaveLiveEventData calls it for every accepted server block. The
// guards on the subscriptions keep listeners from being added twice.
void InstantShowDownManager::Initialize() {
  if (_receivers && _reinitializeSubscription == 0)
    _reinitializeSubscription =
        _receivers->instantShowDown.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  Setup(data->LiveEventServerData(), data->LiveEventClientData());
  CheckOpeningPopupConditions();
  if (!_subscribed) {
    _subscribed = true;
    // The last seen mode is updated first because CheckTimerStateOnSessionBegin compares it with
    // ResultMode to decide whether the result countdown may run.
    _stateSubscription = OnGameStateChanged.Add([this] {
      SetLastSeenState();
      CheckOpeningPopupConditions();
      CheckTimerStateOnSessionBegin();
    });
    // A popup the map should show may be due once the game is back on the map.
    if (_gameStateManager)
      _gameStateSubscription =
          _gameStateManager->CurrentState().SubscribeToChanges([this](const app::GameState&) { CheckOpeningPopupConditions(); });
  }
  // A duel was saved as running: the bot catches up on the time that has passed and the timer
  // starts again.
  if (GetGameState() == Mode::InCompetition) {
    GetBotScore(nullptr, nullptr, false, false);
    RegisterMatchTimer();
  }
}

void InstantShowDownManager::SaveLiveEventData(const LiveEventServerData& liveEventServerData) {
  // A block without both times is ignored, and the stored event stays as it was.
  if (liveEventServerData.startTime <= 0 || liveEventServerData.endTime <= 0) return;
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  // Stored before Initialize, which reads the block back from the saved data for Setup.
  data->SetLiveEventServerData(liveEventServerData);
  Initialize();
}

void InstantShowDownManager::SetActivationData() {
  // The tutorial flag is cleared here and not in ResetData, so resetting between duels does not
  // bring the tutorial back.
  if (storage::InstantShowDownData* data = Data()) data->SetIsInstantShowDownTutorialDone(false);
  ResetData();
}

void InstantShowDownManager::SaveData() {
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  data->SetLiveEventClientData(liveEventClientData);
}

bool InstantShowDownManager::CanActiveEvent() { return CurrentLevel() >= CurrentCohort().unlockLevel; }

void InstantShowDownManager::OnEventFinished() {
  UnregisterMatchTimer();
  ShouldShowMainPopup = false;
  if (_map) _map->CloseInstantShowDownPopup();
  // Clearing _subscribed lets a later Initialize attach the listeners again. The receiver
  // subscription is kept, so a new server block can still start the event.
  if (_subscribed) {
    OnGameStateChanged.Remove(_stateSubscription);
    _gameStateSubscription.Dispose();
    _subscribed = false;
  }
}

bool InstantShowDownManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const {
  (void)value1;
  // Needs an attached level with at least one bomb collected so far, as well as a running duel in
  // an active event. Other level contexts return false.
  return context == app::CoreLevelContext::Main && IsEventActive() && GetGameState() == Mode::InCompetition &&
         _level && GetCollectedExplosivesCount(_level->CollectedExplosives()) > 0;
}

LiveEventWarningData InstantShowDownManager::GetWarningData(app::CoreLevelContext context,
                                                            const LeaveWarningLevel& level) const {
  (void)context;
  return {.shouldShowInMultipleWarning = true,
          .count = GetCollectedExplosivesCount(level.collectedExplosives),
          .multipleWarningType = LiveEventWarningType::Position,
          .iconSprite = _sprites ? _sprites->Bomb : std::string()};
}

int InstantShowDownManager::GetCollectedExplosivesCount(const CollectedPieces& collectedExplosives) {
  const auto found = collectedExplosives.find(2);  // ExplosionType::Bomb
  return found == collectedExplosives.end() ? 0 : found->second;
}

// Brings the bot's score up to the time given by the connection test. Without a network it reports
// failure at once. Success is also reported when no duel is running, so callers can use it as a
// plain connection check.
void InstantShowDownManager::GetBotScore(Callback onSuccess, Callback onFail, bool showLoading,
                                         bool stopLoadingOnFinish) {
  if (!_knightRaceNetwork) {
    if (onFail) onFail();
    return;
  }
  _knightRaceNetwork->TestConnection(
      [this, onSuccess](core::TimePoint time) {
        storage::InstantShowDownData* data = Data();
        // Data and mode are read when the reply arrives, because the duel may have ended while the
        // request was under way.
        if (data && GetGameState() == Mode::InCompetition) {
          // The bot's score is kept as a fraction, but the opponent's visible score drops the
          // decimals: 7.9 shows as 7.
          LiveOpsBotManager::IncreaseScores(
              time, static_cast<float>(data->PlayerCachedScore()), ToProfile(data->InstantShowDownBot()),
              data->InstantShowDownBotData(), [data] { data->OnBotDataChanged(); },
              [data](storage::BotData& bot) { data->SetOpponentScore(static_cast<int>(std::trunc(bot.score))); });
          // The cached bombs have now been passed to the bot's calculation; clearing them keeps
          // the next update from using them again.
          data->SetPlayerCachedScore(0);
        }
        // Raised after the scores are updated, so listeners compare the new values.
        CheckPlayerRank.Invoke();
        if (onSuccess) onSuccess();
      },
      [onFail] {
        if (onFail) onFail();
      },
      showLoading, stopLoadingOnFinish);
}

// Every outcome raises FinishMatchMake and OnGameStateChanged, so whatever reacted to
// StartMatchMake also hears the end. When no opponent is found, the stored mode is not changed.
void InstantShowDownManager::StartMatch() {
  StartMatchMake.Invoke();
  const auto notFound = [this] {
    if (_screens) _screens->ShowOpponentNotFoundInInstantShowDown();
  };
  if (!_knightRaceNetwork) {
    notFound();
    FinishMatchMake.Invoke();
    OnGameStateChanged.Invoke();
    return;
  }
  _knightRaceNetwork->GetRandomAccounts(
      [this, notFound](GetRandomAccountsResponseDTO reply) {
        if (reply.users.empty()) {
          notFound();
          FinishMatchMake.Invoke();
          OnGameStateChanged.Invoke();
          return;
        }
        // An account alone is not enough: the duel also needs the server's time for the bot's
        // record, so a failed test counts as no opponent.
        _knightRaceNetwork->TestConnection(
            [this, opponent = reply.users.front()](core::TimePoint time) {
              FinishMatchMake.Invoke();
              InCompetitionModeTransitions.Invoke();
              // Must come before OnGameStateChanged, whose listeners read the stored mode and
              // register the timer by it.
              StartDuel(opponent, time);
              OnGameStateChanged.Invoke();
            },
            [this, notFound] {
              FinishMatchMake.Invoke();
              notFound();
              OnGameStateChanged.Invoke();
            },
            false, false);
      },
      [this, notFound](GetRandomAccountsErrorResponse) {
        notFound();
        FinishMatchMake.Invoke();
        OnGameStateChanged.Invoke();
      },
      GetRandomAccountsPayloadDTO{1}, false);
}

// Stores everything a new duel needs: start time, mode, opponent and bot profile. The account
// supplies only a name and a picture; the score comes from the bot.
void InstantShowDownManager::StartDuel(const NakamaUser& opponent, core::TimePoint serverTime) {
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  const app::InstantShowDownCohort& cohort = CurrentCohort();
  data->SetMatchStartTime(ToBinaryDate(DeviceNow()));
  MatchRemainingTime.SetValue(std::chrono::minutes(cohort.matchTimeInMinutes));
  SetMode(Mode::InCompetition);
  data->SetHasOpponent(true);
  // Stamped with server time because GetBotScore later passes server time to IncreaseScores. The
  // match start above uses the device clock, as MatchTimerStep does.
  storage::BotData bot(0, 0.0f, 0, false, opponent.displayName, opponent.avatarUrl, ToBinaryDate(serverTime), false);
  data->SetInstantShowDownBotData(bot);
  RegisterMatchTimer();
  // The profile: a uniformly drawn id of the segment that fits the player's level (the cohort looked up afresh).
  const auto provider = [](const app::InstantShowDownCohort& row) -> const app::CohortEntity& { return row; };
  const auto& cohorts = Config().cohorts;
  const auto& segments = cohorts.empty() ? cohort.segments
                         : _cohortManager ? _cohortManager->GetCohortEntity(cohorts, provider).segments
                                          : app::GetDefaultCohortRow(cohorts)->segments;
  // Without a bot manager the segment is found from the player's current level alone.
  const app::LiveOpsBotSegment* segment =
      _liveOpsBotManager ? _liveOpsBotManager->GetBotSegment(segments) : app::LiveOpsBotSegment::Find(segments, CurrentLevel());
  // Stays 0 when no segment fits or the segment lists no bots; the configured default bot is
  // passed to GetBotConfig along with it.
  int botId = 0;
  if (segment && !segment->botIds.empty())
    botId = segment->botIds[static_cast<std::size_t>(Random().Range(0, static_cast<int>(segment->botIds.size())))];
  data->SetInstantShowDownBot(ToSaved(LiveOpsBotManager::GetBotConfig(botId, Config().bots, Config().defaultBot)));
}

// Counts a win only during a running duel and in a context listed in activeContexts. With 5 bombs
// and a score of 12, the score becomes 17 and the bot's update receives 5.
void InstantShowDownManager::OnLevelWin(app::CoreLevelContext context, const CollectedPieces& collectedExplosives) {
  storage::InstantShowDownData* data = Data();
  const auto& contexts = Config().activeContexts;
  if (!data || !IsEventActive() || GetGameState() != Mode::InCompetition ||
      std::find(contexts.begin(), contexts.end(), context) == contexts.end())
    return;
  const int bombs = GetCollectedExplosivesCount(collectedExplosives);
  // Must be set before GetBotScore, whose callback reads this value and then clears it.
  data->SetPlayerCachedScore(bombs);
  data->SetHUDCollectiveItems(bombs);
  GetBotScore(nullptr, nullptr, false, false);
  data->SetPlayerScore(data->PlayerScore() + bombs);
}

void InstantShowDownManager::OpenInstantShowDownPopup(Callback onSuccess, Callback onFail) {
  // Set before the request so that the next successful check in CheckOpeningPopupConditions does
  // not also ask for the popup the player opened by hand.
  HasClickedOnHUD = true;
  GetBotScore(std::move(onSuccess), std::move(onFail), true, true);
}

void InstantShowDownManager::OnCloseMainPopup() {
  // Runs before the reset so the mode the player just saw is recorded first. Modes other than
  // OutOfCompetition keep their data after closing.
  SetLastSeenState();
  if (GetGameState() != Mode::OutOfCompetition) return;
  ResetData();
  OnGameStateChanged.Invoke();
}

void InstantShowDownManager::SetLastSeenState() {
  storage::InstantShowDownData* data = Data();
  // A mode counts as seen only while the popup is open.
  if (!data || !data->IsPopupOpen()) return;
  // Compared before the stored value is overwritten on the next line; afterwards the two would
  // always match.
  const bool changed = data->LastSeenGameState() != GetGameState();
  data->SetLastSeenGameState(GetGameState());
  if (GetGameState() == Mode::ResultMode && (!_hasSeenResultMode || changed)) {
    // Set before the timer check, which stamps the start of the result countdown only when this
    // flag is true.
    _hasSeenResultMode = true;
    CheckTimerStateOnSessionBegin();
  }
}

void InstantShowDownManager::CheckTimerStateOnSessionBegin() {
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  if (GetGameState() == Mode::InCompetition) {
    RegisterMatchTimer();
  } else if (GetGameState() == Mode::ResultMode && data->LastSeenGameState() == Mode::ResultMode) {
    // The countdown starts from the moment the player sees the result. While the flag is false,
    // the saved start time is kept.
    if (_hasSeenResultMode) data->SetResultModeStartTime(ToBinaryDate(DeviceNow()));
    RegisterMatchTimer();
  }
}

void InstantShowDownManager::CheckOpeningPopupConditions() {
  if (!CheckEventActivation()) return;
  const Mode mode = GetGameState();
  // No automatic popup during a duel or for a result already seen.
  if (mode == Mode::InCompetition || (mode == Mode::ResultMode && _hasSeenResultMode)) return;
  // The popup is requested only after the connection test succeeds; a failure withdraws the
  // request.
  GetBotScore(
      [this] {
        if (HasClickedOnHUD) {
          HasClickedOnHUD = false;
          // The player's own click already opened the popup, so the click is used up and no second
          // one is requested.
          ShouldShowMainPopup = false;
        } else {
          ShouldShowMainPopup = true;
        }
      },
      [this] { ShouldShowMainPopup = false; }, false, false);
}

void InstantShowDownManager::RegisterMatchTimer() {
  // Several paths ask for the timer, some repeatedly, so an existing handle means nothing is added
  // and one tick action does the work.
  if (_matchTimer) return;
  _matchTimer = AddActionToBeDoneInTicks([this] { MatchTimerStep(); });
}

void InstantShowDownManager::UnregisterMatchTimer() {
  if (!_matchTimer) return;
  RemoveActionToBeDoneInTicks(*_matchTimer);
  // Emptying the handle lets RegisterMatchTimer add the action again.
  _matchTimer.reset();
  _isMatchTimerRegistered = false;
}

void InstantShowDownManager::MatchTimerStep() {
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  const app::InstantShowDownCohort& cohort = CurrentCohort();
  // Too little of the event is left for a duel and its result: the event ends now.
  const double eventMinutesLeft = static_cast<double>(RemainingTime.Value().count()) / 60.0;
  // Both terms are whole minutes. For a 30-minute match and a 45-second result, 45 * 10 / 60 gives
  // 7, so the event ends once fewer than 37 minutes remain.
  if (eventMinutesLeft < cohort.matchTimeInMinutes + cohort.resultTimeInSeconds * 10 / 60) {
    FinishEvent();
    return;
  }
  _isMatchTimerRegistered = true;
  const core::TimePoint now = DeviceNow();
  if (GetGameState() == Mode::InCompetition) {
    // Worked out from the stored start time on each step, so time spent outside the game counts
    // too. A 30-minute match begun 12 minutes ago has 1080 seconds left. Less than one second
    // rounds down to 0 and ends the duel.
    const auto remaining = std::chrono::duration_cast<seconds>(std::chrono::minutes(cohort.matchTimeInMinutes) -
                                                               (now - FromBinaryDate(data->MatchStartTime())));
    if (remaining.count() > 0) {
      MatchRemainingTime.SetValue(remaining);
      return;
    }
    // The mode changes before the popup check, which returns early while the duel is still
    // InCompetition.
    SetMode(Mode::ResultMode);
    CheckOpeningPopupConditions();
    data->SetResultModeStartTime(ToBinaryDate(now));
    // If the popup is open, the listener added in Initialize marks the result as seen, which lets
    // the countdown below run on later steps.
    OnGameStateChanged.Invoke();
  } else if (GetGameState() == Mode::ResultMode && data->LastSeenGameState() == Mode::ResultMode) {
    // Reached only once the player has seen the result, so an unseen result waits without being
    // decided.
    const auto remaining = std::chrono::duration_cast<seconds>(seconds(cohort.resultTimeInSeconds) -
                                                               (now - FromBinaryDate(data->ResultModeStartTime())));
    if (remaining.count() > 0) {
      MatchRemainingTime.SetValue(remaining);
      return;
    }
    DecideWinner();
    OnGameStateChanged.Invoke();
  }
}

// Compares the stored scores and sets the final mode. On a tie the opponent's score is raised by
// at least 1, so GetPlayerRank, which needs a strictly lower player score for rank 2, agrees with
// the loss.
void InstantShowDownManager::DecideWinner() {
  storage::InstantShowDownData* data = Data();
  CheckOpeningPopupConditions();
  if (data->PlayerScore() > data->OpponentScore()) {
    SetMode(Mode::WinMode);
  } else if (data->PlayerScore() < data->OpponentScore()) {
    SetMode(Mode::LoseMode);
  } else {
    // A tie goes to the opponent.
    data->SetOpponentScore(data->OpponentScore() + Random().Range(1, 5));
    SetMode(Mode::LoseMode);
  }
  OnGameStateChanged.Invoke();
}

int InstantShowDownManager::GetPlayerRank() const {
  storage::InstantShowDownData* data = Data();
  // A tie, or no saved data, gives rank 1.
  return data && data->PlayerScore() < data->OpponentScore() ? 2 : 1;
}

// Clears the duel but keeps the tutorial flag and the stored event blocks.
void InstantShowDownManager::ResetData() {
  storage::InstantShowDownData* data = Data();
  if (!data) return;
  data->SetInstantShowDownGameState(Mode::OutOfCompetition);
  data->SetLastSeenGameState(Mode::OutOfCompetition);
  data->SetHasOpponent(false);
  data->SetPlayerScore(0);
  data->SetOpponentScore(0);
  data->SetPlayerCachedScore(0);
  data->SetLastSeenScore(0);
  data->SetHUDCollectiveItems(0);
  data->SetPlayerRecord({});
  data->SetInstantShowDownBot({});
  data->SetInstantShowDownBotData({});
  // Without this, CheckOpeningPopupConditions would treat the next duel's result as already seen
  // and not ask for the popup.
  _hasSeenResultMode = false;
}

}  // namespace tilvane::live_events
