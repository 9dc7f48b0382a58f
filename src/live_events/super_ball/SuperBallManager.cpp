/*
 * Counts won levels toward a target and answers whether the super ball is earned and playable in a
 * given context. Wins come in through OnLevelWin and CountWins, and a loss after activation or the
 * end of the run clears them through ResetData. The counters live in SuperBallData when it is
 * bound, otherwise in memory, and the private and public accessors hide which one is used. A state
 * set by SetEventState takes precedence over the real run, contexts and cohort row, but the
 * counters are still read from the same store.
 */
#include "live_events/super_ball/SuperBallManager.h"

#include <algorithm>

#include "app/config/CohortEntities.h"
#include "app/config/LiveEventsConfig.h"
#include "live_events/framework/LiveEventHudButtonModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SuperBallData.h"

namespace tilvane::live_events {
namespace {

// The getters return references, so the fallback has to be a static that outlives the call;
// NoCohort follows the same rule.
const app::GeneralLiveEventConfig& NoConfig() {
  static const app::GeneralLiveEventConfig config;
  return config;
}

const app::SuperBallCohort& NoCohort() {
  static const app::SuperBallCohort cohort;
  return cohort;
}

}  // namespace

// The event's modules (its HUD button on the map's row of event buttons, its popup and scenario) are made
// by the application's module factory; without one (a level scope's stand-in) its run is the manager's rules
// alone.
void SuperBallManager::Inject(di::Injector& in) {
  // Has to start as null: the check below relies on it to tell whether a factory was bound.
  LiveEventModuleFactory* moduleFactory = nullptr;
  in.Optional(_playerPrefsManager)
      .Optional(_superBallConfigs)
      .Optional(_liveEventsConfig)
      .Optional(_cohortManager)
      .Optional(_buildConfigs)
      .Optional(moduleFactory);
  if (moduleFactory) SetModuleFactory(moduleFactory);
}

void SuperBallManager::Initialize() { GeneralLiveEvent::Initialize(); }
void SuperBallManager::Dispose() { GeneralLiveEvent::Dispose(); }

// Reads from the same place SetLocalData writes to: the saved data when bound, else the member.
// Both test the same condition and must keep doing so, or a stored value would not be read back.
const SuperBallManager::LocalData& SuperBallManager::GetLocalData() {
  if (_playerPrefsManager && _playerPrefsManager->SuperBallData) return _playerPrefsManager->SuperBallData->LiveEventData();
  return _localData;
}

void SuperBallManager::SetLocalData(LocalData data) {
  if (_playerPrefsManager && _playerPrefsManager->SuperBallData) {
    _playerPrefsManager->SuperBallData->SetLiveEventData(std::move(data));
    return;
  }
  _localData = std::move(data);
}

const app::GeneralLiveEventConfig& SuperBallManager::GetConfig() {
  return _liveEventsConfig ? _liveEventsConfig->superball : NoConfig();
}

// A forced row comes first. SetEventState fills in only its win target, so unlockLevel keeps its
// default and the configured unlock level no longer applies.
const app::SuperBallCohort& SuperBallManager::Config() const {
  if (_forced) return _forced->cohort;
  if (!_superBallConfigs || _superBallConfigs->cohorts.empty()) return NoCohort();
  const std::string cohort = _cohortManager ? _cohortManager->GetCohort() : std::string();
  return app::GetCohortEntity(_superBallConfigs->cohorts, cohort, "SuperBallConfigs cohorts");
}

const std::vector<app::CoreLevelContext>& SuperBallManager::ActiveContexts() const {
  static const std::vector<app::CoreLevelContext> none;
  if (_forced) return _forced->activeContexts;
  return _superBallConfigs ? _superBallConfigs->activeContexts : none;
}

// The unlock level is tested only after the modules' own checks have passed.
bool SuperBallManager::CanActivate() { return ModularLiveEvent::CanActivate() && IsUnlocked(); }

void SuperBallManager::OnStateChange(EventState state) {
  GeneralLiveEvent::OnStateChange(state);
  if (state == EventState::Finished) ResetData();
}

// Set again on each list update, because the popup module may be a new one. The lambda asks
// IsUnlocked when it is called, so a level gained later counts; it captures this, so the module
// must not call it once the manager is gone.
void SuperBallManager::OnModulesListUpdated() {
  if (auto* popup = GetModule<LiveEventPopupModule>()) popup->precondition = [this] { return IsUnlocked(); };
}

bool SuperBallManager::IsRunning() { return _forced ? _forced->isActive : IsActive(); }

// With an empty context list the event is active nowhere, even while it runs.
bool SuperBallManager::IsEventActiveInContext(app::CoreLevelContext context) {
  const bool active = IsRunning();
  const auto& contexts = ActiveContexts();
  return active && std::find(contexts.begin(), contexts.end(), context) != contexts.end();
}

bool SuperBallManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) {
  (void)value1;
  return IsEventActiveInContext(context) && IsSuperBallActivated();
}

// Uses >= so that a saved count above the target, for example 5 wins after the target drops to 3,
// still counts as earned.
bool SuperBallManager::IsSuperBallActivated() { return CurrentWinCount() >= WinCountToActivate(); }

bool SuperBallManager::IsUnlocked() {
  // Without saved game data the level is taken as 0, which passes only when unlockLevel is 0 or
  // less.
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData
                        ? _playerPrefsManager->CoreGameData->CurrentLevel()
                        : 0;
  return level >= Config().unlockLevel;
}

// Adds the whole amount or nothing. With a target of 5 and 4 wins, an amount of 1 gives 5 and is
// stored, while an amount of 2 would give 6 and leaves the count at 4. The HUD cache grows by the
// same amount, and only when the count does.
void SuperBallManager::CountWins(int amount) {
  if (CurrentWinCount() + amount > WinCountToActivate()) return;
  SetCurrentWinCount(CurrentWinCount() + amount);
  SetHudCollectiveItemCache(HudCollectiveItemCache() + amount);
}

void SuperBallManager::OnLevelWin(app::CoreLevelContext context, int amount) {
  if (IsEventActiveInContext(context)) CountWins(amount);
}

// Takes no context, so the caller decides which losses count. With a target of 5, a loss at 4 wins
// keeps the 4; a loss at 5 clears everything.
void SuperBallManager::OnLoseLevel() {
  if (IsSuperBallActivated()) ResetData();
}

bool SuperBallManager::CheckAndShowActivationCanvas() {
  return !HasSeenActivationMessage() && CurrentWinCount() >= WinCountToActivate();
}

void SuperBallManager::SetActivationMessageSeen() { SetHasSeenActivationMessage(true); }

// The seen flag is cleared along with the counts, so the activation canvas becomes due again the
// next time the target is reached.
void SuperBallManager::ResetData() {
  SetCurrentWinCount(0);
  SetHudCollectiveItemCache(0);
  SetHudLastSeenCollectiveItem(0);
  SetHasSeenActivationMessage(false);
}

// The event is raised even when nothing was counted, either because the main context is not active
// or because the amount would pass the target.
void SuperBallManager::OnIncreaseButtonClicked(int superBallScore) {
  if (IsEventActiveInContext(app::CoreLevelContext::Main)) CountWins(superBallScore);
  IncreaseScore.Invoke();
}

void SuperBallManager::SetEventState(bool isActive, std::vector<app::CoreLevelContext> activeContexts,
                                     int winCountToActivate, int currentWinCount) {
  Forced forced;
  forced.isActive = isActive;
  forced.activeContexts = std::move(activeContexts);
  forced.cohort.winCountToActivate = winCountToActivate;
  _forced = std::move(forced);
  // Goes to the saved data when it is bound, so the forced count replaces the player's stored one.
  // The HUD counters and the seen flag are left as they were.
  SetCurrentWinCount(currentWinCount);
  // The map's row of event buttons follows the forced run as it follows a real one.
  if (auto* button = GetModule<LiveEventHudButtonModule>()) button->Refresh(isActive ? EventState::Active : GetEventState());
}

// The saved counters read safely: a negative count is none.
int SuperBallManager::CurrentWinCount() const {
  const auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr;
  return std::max(0, data ? data->CurrentWinCount() : _counters.currentWinCount);
}

// Stores the value as given; negative values are raised to 0 only on reading.
void SuperBallManager::SetCurrentWinCount(int value) {
  if (auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr) data->SetCurrentWinCount(value);
  else _counters.currentWinCount = value;
}

int SuperBallManager::HudCollectiveItemCache() const {
  const auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr;
  return std::max(0, data ? data->HudCollectiveItemCache() : _counters.hudCollectiveItemCache);
}

void SuperBallManager::SetHudCollectiveItemCache(int value) {
  if (auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr) data->SetHudCollectiveItemCache(value);
  else _counters.hudCollectiveItemCache = value;
}

// Like the other counters, falls back to memory without saved data, and a negative value reads as
// 0.
int SuperBallManager::HudLastSeenCollectiveItem() const {
  const auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr;
  return std::max(0, data ? data->HudLastSeenCollectiveItem() : _counters.hudLastSeenCollectiveItem);
}

void SuperBallManager::SetHudLastSeenCollectiveItem(int value) {
  if (auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr)
    data->SetHudLastSeenCollectiveItem(value);
  else _counters.hudLastSeenCollectiveItem = value;
}

bool SuperBallManager::HasSeenActivationMessage() const {
  const auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr;
  return data ? data->HasSeenActivationMessage() : _counters.hasSeenActivationMessage;
}

void SuperBallManager::SetHasSeenActivationMessage(bool value) {
  if (auto* data = _playerPrefsManager ? _playerPrefsManager->SuperBallData : nullptr)
    data->SetHasSeenActivationMessage(value);
  else _counters.hasSeenActivationMessage = value;
}

}  // namespace tilvane::live_events
