/*
 * Runs one elimination match at a time as a saved state machine, with the level result, the
 * players left and the opponents kept in the saved data so that a match survives a restart.
 * ChangeState is the path by which screens move the match on: it saves the new state, does that
 * state's entry work and then notifies listeners. Between those moves HandleProgression advances
 * the match by one step per counted level, and the result screens read what it left behind.
 * StartMatch must follow a match-making, because the player count is taken from the opponents
 * drawn there. Without saved data the state reads as out of competition and the match methods do
 * nothing.
 */
#include "live_events/lava_quest/LavaQuestManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/config/LiveEventsConfig.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "live_events/LiveEventCenter.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/LiveEventHudButtonModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/races/IRaceScreens.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "server/HybridConfigManager.h"
#include "server/LiveEventsRemoteConfig.h"
#include "storage/CoreGameData.h"
#include "storage/LavaQuestData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

using State = storage::LavaQuestState;

namespace {

// A saved state is a plain number on disk, so it is checked against the first and last enumerators
// before use. This holds only while those two stay at the ends of the enumeration with no gaps
// between them.
bool IsState(int value) { return value >= static_cast<int>(State::OutOfCompetition) && value <= static_cast<int>(State::CoolDown); }

}  // namespace

// Every dependency is optional and its pointer stays null when nothing is bound, which is why the
// methods below test each one before use.
void LavaQuestManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_cohortManager).Optional(_buildConfigs).Optional(_configs);
  in.Optional(_profileAvatarsConfig).Optional(_liveEventsConfig).Optional(_knightRaceNetwork).Optional(_screens);
  in.Optional(_liveEventPopupsManager).Optional(_liveEventCenter).Optional(_hybridConfigManager).Optional(_random);
  LiveEventModuleFactory* moduleFactory = nullptr;
  in.Optional(moduleFactory);
  if (moduleFactory) SetModuleFactory(moduleFactory);
}

core::RandomGenerator& LavaQuestManager::Random() const { return _random ? *_random : core::Random::Shared(); }

storage::LavaQuestData* LavaQuestManager::Data() {
  return _playerPrefsManager ? _playerPrefsManager->LavaQuestData : nullptr;
}

const app::LavaQuestConfigs& LavaQuestManager::Config() const {
  static const app::LavaQuestConfigs defaults;
  return _configs ? *_configs : defaults;
}

// The cohort row is looked up on each call, so a changed cohort or configuration takes effect at
// once. Callers that may run without any cohorts must check for that first, as IsUnlocked does.
const app::LavaQuestCohort& LavaQuestManager::CohortConfig() const {
  const auto& cohorts = Config().cohorts;
  if (cohorts.empty()) throw std::out_of_range("[LavaQuestManager]: no cohorts configured");
  const auto provider = [](const app::LavaQuestCohort& row) -> const app::CohortEntity& { return row; };
  return _cohortManager ? _cohortManager->GetCohortEntity(cohorts, provider) : *app::GetDefaultCohortRow(cohorts);
}

// Both level bounds are inclusive and the first matching segment wins. With segments 1-100 and
// 101-200, level 100 gives the first, 101 the second, and 250, which fits neither, falls back to
// the first. The lookup uses the present level, so a player who passes from 100 to 101 during a
// match gets the second segment's chances and reward from then on.
const app::LavaQuestSegment& LavaQuestManager::SegmentConfig() const {
  const auto& segments = CohortConfig().segments;
  if (segments.empty()) throw std::logic_error("No segments available for the cohort.");
  const int level = CurrentLevel();
  for (const auto& segment : segments)
    if (segment.minLevel <= level && level <= segment.maxLevel) return segment;
  return segments.front();
}

int LavaQuestManager::CurrentLevel() const {
  if (_playerPrefsManager && _playerPrefsManager->CoreGameData) return _playerPrefsManager->CoreGameData->CurrentLevel();
  return CurrentLevelOverride;
}

const LavaQuestManager::LocalData& LavaQuestManager::GetLocalData() {
  storage::LavaQuestData* data = Data();
  return data ? data->LiveEventData() : _detachedLocalData;
}

void LavaQuestManager::SetLocalData(LocalData data) {
  if (storage::LavaQuestData* saved = Data())
    saved->SetLiveEventData(std::move(data));
  else
    _detachedLocalData = std::move(data);
}

const app::GeneralLiveEventConfig& LavaQuestManager::GetConfig() {
  static const app::GeneralLiveEventConfig defaults;
  return _liveEventsConfig ? _liveEventsConfig->lavaQuest : defaults;
}

void LavaQuestManager::Initialize() {
  if (_liveEventCenter) _liveEventCenter->Register(this);
  // The saved state is repaired before the base class starts, so nothing started there meets an
  // invalid or half-finished state.
  if (storage::LavaQuestData* data = Data()) {
    const int stored = static_cast<int>(data->LavaQuestState());
    if (!IsState(stored)) {
      core::Log::Error("[LavaQuestManager]: saved state " + std::to_string(stored) +
                       " is out of range; the quest reads as out of competition");
      data->SetLavaQuestState(State::OutOfCompetition);
    }
    // A match-making cut short by closing the game is dropped.
    if (data->LavaQuestState() == State::MatchMake) data->SetLavaQuestState(State::OutOfCompetition);
  }
  // Zero means not subscribed, so a repeated call adds no second handler. The direct read that
  // follows picks up a configuration that arrived before the subscription.
  if (_hybridConfigManager && _remoteConfigSubscription == 0)
    _remoteConfigSubscription = _hybridConfigManager->OnConfigsUpdated.Add([this] { ReadRemoteConfig(); });
  ReadRemoteConfig();
  GeneralLiveEvent::Initialize();
  if (_knightRaceNetwork)
    _knightRaceNetwork->TestConnection([this](core::TimePoint time) { SetServerTime(time); }, nullptr, false, false);
}

void LavaQuestManager::ReadRemoteConfig() {
  if (!_hybridConfigManager) return;
  if (const auto remote = _hybridConfigManager->GetConfig<server::LiveEventsRemoteConfig>())
    UpdateRemoteConfig(&remote->lavaQuest, _cohortManager ? _cohortManager->GetCohort() : std::string());
}

void LavaQuestManager::Dispose() {
  if (_liveEventCenter) _liveEventCenter->Unregister(this);
  // The handler captures this object, so it must be removed before the manager goes away.
  if (_hybridConfigManager && _remoteConfigSubscription != 0) {
    _hybridConfigManager->OnConfigsUpdated.Remove(_remoteConfigSubscription);
    _remoteConfigSubscription = 0;
  }
  GeneralLiveEvent::Dispose();
}

void LavaQuestManager::Tick() {
  const double now = core::Time::UnscaledTime();
  // Checked ahead of the once-a-second limit below; behind it, the short reopening delay could
  // stretch to a full second.
  if (_popupReopenPending && now >= _popupReopenAt) {
    _popupReopenPending = false;
    if (_liveEventPopupsManager) _liveEventPopupsManager->ShowPopup(*this);
  }
  // The phase timer needs no more than one look a second.
  if (now < _nextTimerUpdate) return;
  _nextTimerUpdate = now + 1.0;
  if (GetTiming()) UpdateTimer();
}

void LavaQuestManager::OnStateChange(EventState state) {
  GeneralLiveEvent::OnStateChange(state);
  if (state != EventState::Finished) return;
  // The state is written straight to the saved data instead of through ChangeState, so
  // OnStateChanged does not fire here.
  ResetData();
  if (storage::LavaQuestData* data = Data()) data->SetLavaQuestState(State::OutOfCompetition);
}

bool LavaQuestManager::IsEventActiveInContext(app::CoreLevelContext context) {
  const auto& contexts = Config().activeContexts;
  return IsActive() && std::find(contexts.begin(), contexts.end(), context) != contexts.end();
}

bool LavaQuestManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) {
  (void)value1;
  return IsEventActiveInContext(context) && GetGameState() == State::InCompetition;
}

// The warning is shown only while a match is running, whatever the context or level.
LiveEventWarningData LavaQuestManager::GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) {
  (void)context;
  (void)level;
  return {.shouldShowInMultipleWarning = GetGameState() == State::InCompetition,
          .count = 1,
          .hasCross = true,
          .multipleWarningType = LiveEventWarningType::Position};
}

void LavaQuestManager::OnModulesListUpdated() {
  // Either module may be absent from the list. The conditions are stored as functions, so they are
  // evaluated anew each time the module asks.
  if (auto* popup = GetModule<LiveEventPopupModule>()) {
    popup->precondition = [this] { return IsUnlocked(); };
    popup->customPriority = [this] { return GetPopupPriority(); };
  }
  if (auto* button = GetModule<LiveEventHudButtonModule>()) button->precondition = [this] { return IsUnlocked(); };
}

State LavaQuestManager::GetGameState() {
  storage::LavaQuestData* data = Data();
  return data ? data->LavaQuestState() : State::OutOfCompetition;
}

bool LavaQuestManager::HasEnoughLevelsToStartEvent() {
  const int lastLevel = _buildConfigs ? _buildConfigs->lastLevelLimit : 0;
  // A match needs levelsCount levels ahead of the player. With a last level of 500 and 7 levels
  // per match, level 493 still qualifies (500 - 493 = 7) and 494 does not.
  return lastLevel - CurrentLevel() >= Config().levelsCount;
}

bool LavaQuestManager::IsUnlocked() {
  // The remaining levels matter only before a match. One already under way, its result and its
  // cool-down stay reachable even when the player nears the last level.
  if (GetGameState() == State::OutOfCompetition && !HasEnoughLevelsToStartEvent()) return false;
  return !Config().cohorts.empty() && CurrentLevel() >= CohortConfig().unlockLevel;
}

int LavaQuestManager::GetPopupPriority() {
  storage::LavaQuestData* data = Data();
  // The popup drops to the lower priority only when a running match has no step the player hasn't
  // yet seen; every other state, and missing saved data, gives the higher one.
  const bool nothingNew = data && GetGameState() == State::InCompetition && data->Level() == data->LastSeenLevel();
  return nothingNew ? Config().lowerPriority : Config().higherPriority;
}

void LavaQuestManager::StartMatchMake() {
  if (!_knightRaceNetwork) {
    if (_screens) _screens->ShowCatNoInternetConnection();
    return;
  }
  _knightRaceNetwork->TestConnection(
      [this](core::TimePoint) {
        // The state is tested when the answer arrives, not when the button is pressed. If two
        // requests overlap, the second finds MatchMake and leaves the drawn opponents alone.
        if (GetGameState() == State::OutOfCompetition) ChangeState(State::MatchMake);
      },
      [this] {
        if (_screens) _screens->ShowCatNoInternetConnection();
      },
      true, true);
}

void LavaQuestManager::ShowResult() {
  storage::LavaQuestData* data = Data();
  // A loss on the final level also reaches the full level count, so the loss flag decides and not
  // the level.
  ChangeState(data && data->HasLost() ? State::LoseMode : State::WinMode);
}

void LavaQuestManager::ResultContinueClicked() {
  // Listeners of the state change still see the finished match's data, because the reset comes
  // after it.
  ChangeState(State::CoolDown);
  ResetData();
}

void LavaQuestManager::ResultWinContinueClicked() {
  ChangeState(State::CoolDown);
  ResetData();
  // The popup opens again a moment later, on its cool-down view.
  _popupReopenPending = true;
  _popupReopenAt = core::Time::UnscaledTime() + 0.1;
}

bool LavaQuestManager::IsMatchOver() {
  storage::LavaQuestData* data = Data();
  // Comparing for equality is enough, since HandleProgression stops counting at levelsCount.
  return data && GetGameState() == State::InCompetition &&
         (data->HasLost() || data->Level() == Config().levelsCount);
}

void LavaQuestManager::RemoveEliminatedBotsData(const std::vector<LavaQuestBotData>& botsToLetGo) {
  storage::LavaQuestData* data = Data();
  if (!data) return;
  std::vector<LavaQuestBotData> bots = data->Bots();
  for (const LavaQuestBotData& gone : botsToLetGo) {
    // Each listed opponent removes at most one equal entry. Opponents can be identical, so two
    // equal ones must be listed twice for both to go.
    const auto found = std::find(bots.begin(), bots.end(), gone);
    if (found != bots.end()) bots.erase(found);
  }
  data->SetBots(std::move(bots));
}

// This is a query with a side effect: once the time is up it changes the state and notifies
// listeners, so call it only during the cool-down. With 30 minutes configured and 29 minutes 30
// seconds elapsed it returns 30 seconds; at exactly 30 minutes it returns zero and ends the
// cool-down.
std::chrono::seconds LavaQuestManager::GetCoolDownRemainingTime() {
  storage::LavaQuestData* data = Data();
  if (!data) return std::chrono::seconds::zero();
  const core::TimePoint start = FromBinaryDate(data->CoolDownStartTime());
  const auto remaining = std::chrono::minutes(SegmentConfig().coolDownTimeInMinute) -
                         std::chrono::duration_cast<std::chrono::seconds>(core::Clock::Current().UtcNow() - start);
  if (remaining.count() > 0) return std::chrono::duration_cast<std::chrono::seconds>(remaining);
  ChangeState(State::OutOfCompetition);
  return std::chrono::seconds::zero();
}

int LavaQuestManager::GetPrizeAmount() {
  storage::LavaQuestData* data = Data();
  if (!data || data->CurrentPlayersCount() <= 0) return 0;
  // The division is done in floating point so that the rounding up works: 1000 coins among 3
  // players gives 334 each.
  return static_cast<int>(std::ceil(static_cast<double>(SegmentConfig().rewardCount) / data->CurrentPlayersCount()));
}

// Player counts and the cool-down start are left alone, so the cool-down that follows a result can
// still be measured.
void LavaQuestManager::ResetData() {
  storage::LavaQuestData* data = Data();
  if (!data) return;
  data->SetLevel(0);
  data->SetLastSeenLevel(0);
  data->SetBots({});
  data->SetHasLost(false);
}

void LavaQuestManager::ChangeState(State next) {
  storage::LavaQuestData* data = Data();
  if (!data) return;
  // Both states are checked before anything is written, so an exception leaves the saved state as
  // it was. Whether the move itself makes sense is up to the caller.
  if (!IsState(static_cast<int>(data->LavaQuestState()))) throw std::out_of_range("disposeState");
  if (!IsState(static_cast<int>(next))) throw std::out_of_range("nextState");
  data->SetLavaQuestState(next);
  switch (next) {
    case State::MatchMake:
      CreateOpponents();
      break;
    case State::InCompetition: {
      // The extra one is the player: 99 opponents make 100. Both counts start equal, so no fall is
      // pending at the first view.
      const int players = static_cast<int>(data->Bots().size()) + 1;
      data->SetCurrentPlayersCount(players);
      data->SetLastSeenPlayersCount(players);
      break;
    }
    case State::WinMode:
    case State::LoseMode:
      // The cool-down is measured from the moment the result is shown, not from the click that
      // closes it.
      data->SetCoolDownStartTime(ToBinaryDate(core::Clock::Current().UtcNow()));
      break;
    default:
      break;
  }
  OnStateChanged.Invoke();
}

void LavaQuestManager::CreateOpponents() {
  storage::LavaQuestData* data = Data();
  const auto& avatars = _profileAvatarsConfig ? _profileAvatarsConfig->profileAvatars : std::vector<app::Avatar>{};
  std::vector<LavaQuestBotData> bots;
  for (int i = 0; i < Config().botsCount; ++i) {
    // The last avatar of the list is never drawn; one draw decides both the avatar and the frame.
    const int a = Random().Range(0, static_cast<int>(avatars.size()) - 1);
    const int b = Random().Range(0, 100);
    LavaQuestBotData bot;
    if (!avatars.empty())
      bot.avatarId = avatars[static_cast<std::size_t>(b <= Config().defaultAvatarChance ? a : 0)].avatarId;
    // The draw runs from 0 to 99, so a chance of 20 gives a gold frame for 0 to 19, that is 20 in
    // 100.
    bot.hasGoldFrame = b < Config().goldFrameChance;
    bots.push_back(bot);
  }
  data->SetBots(std::move(bots));
  // When match-making starts through ChangeState, this fires after the new state is saved and
  // before OnStateChanged.
  OnFoundOpponents.Invoke();
}

void LavaQuestManager::HandleProgression(app::CoreLevelContext context, bool hasLost) {
  storage::LavaQuestData* data = Data();
  const auto& contexts = Config().activeContexts;
  if (!data || std::find(contexts.begin(), contexts.end(), context) == contexts.end()) return;
  // Results outside a running match, after its last level or after a loss are ignored, so a match
  // cannot advance past its end.
  if (GetGameState() != State::InCompetition || data->Level() >= Config().levelsCount || data->HasLost()) return;
  data->SetLevel(data->Level() + 1);
  // Steps count from 1 and the list from 0, so step 1 reads entry 0. The segment needs an entry
  // for every step up to levelsCount; a missing one throws std::out_of_range.
  const float chance = SegmentConfig().botLoseProbabilityPerStep.at(static_cast<std::size_t>(data->Level() - 1));
  int fallen = 0;
  for (LavaQuestBotData& bot : data->Bots()) {
    if (bot.hasLost) continue;
    const int r = Random().Range(0, 100);
    // With a chance of 0.25, draws 0 to 24 make the opponent fall and 25 to 99 keep it standing.
    if (static_cast<float>(r) / 100.0f < chance) {
      bot.hasLost = true;
      bot.lostLevel = data->Level();
      ++fallen;
    }
  }
  // The old count is kept first so that a view can show the change. From 100 players with 10
  // fallen opponents, last seen becomes 100 and current 90, or 89 when the player lost too.
  data->SetLastSeenPlayersCount(data->CurrentPlayersCount());
  data->SetCurrentPlayersCount(data->CurrentPlayersCount() - fallen);
  data->SetHasLost(hasLost);
  if (hasLost) data->SetCurrentPlayersCount(data->CurrentPlayersCount() - 1);
  shouldUpdateHud.Invoke();
}

}  // namespace tilvane::live_events
