/*
 * Carries the cat event's schedule and the player's progress between ProgressionEventsData and the
 * base live-event manager. Server blocks arrive through the receiver's OnReinitialize, are saved,
 * and go to Setup together with the saved client data. Step, flowers and attempts are kept in the
 * save data alone; without it their getters return 0 and the methods that change them do nothing.
 */
#include "live_events/CatEventManager.h"

#include <charconv>

#include "app/config/ProgressionEventsConfig.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/TasksData.h"

namespace tilvane::live_events {

CatEventManager::~CatEventManager() {
  // The callback captures `this`, so it has to be removed before the manager is gone; _receivers
  // must still be alive at this point.
  if (_receivers && _reinitializeSubscription) _receivers->cat.OnReinitialize.Remove(_reinitializeSubscription);
}

void CatEventManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_receivers).Optional(_squidGameMissions).Optional(_newSquidGameMissions);
}

void CatEventManager::Initialize() {
  // SaveLiveEventData runs Initialize again for each block it stores, so the subscription is
  // guarded; a second one would handle every later block twice.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription =
        _receivers->cat.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    auto& data = *_playerPrefsManager->ProgressionEventsData;
    Setup(data.CatLiveEventServerData(), data.CatLiveEventClientData());
  }
}

void CatEventManager::SaveLiveEventData(const LiveEventServerData& data) {
  // A block lacking either time is dropped here, so it cannot overwrite the schedule saved
  // earlier.
  if (data.startTime <= 0 || data.endTime <= 0) return;
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    // Stored first, because Initialize reads the block back from the save data to pass it to
    // Setup.
    _playerPrefsManager->ProgressionEventsData->SetCatLiveEventServerData(data);
    Initialize();
  } else {
    // With no save data, the new schedule is paired with the client data already held in memory.
    Setup(data, liveEventClientData);
  }
}

void CatEventManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  for (const auto& [key, text] : parameters) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "12" is taken, while "12a", an empty
    // text or an overflowing number leaves the saved value as it is.
    if (error != std::errc() || end != text.data() + text.size()) continue;
    if (key == "step")
      data.SetCatEventStep(value);
    else if (key == "lastSubmittedStep")
      data.SetCatEventLastSubmittedStep(value);
    else if (key == "lastRewardedStep")
      data.SetCatEventLastRewardedStep(value);
  }
}

void CatEventManager::SetActivationData() {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  // A fresh run begins at step 1 of attempt 1, with the submitted and rewarded steps at 0, below
  // the first step.
  data.SetCatEventStep(1);
  data.SetCatEventLastSubmittedStep(0);
  data.SetCatEventLastRewardedStep(0);
  data.SetCatEventAttempts(1);
  data.SetCatEventFlowers(_config ? _config->catEventFlowersCount : 0);
}

void CatEventManager::SaveData() {
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData)
    _playerPrefsManager->ProgressionEventsData->SetCatLiveEventClientData(liveEventClientData);
}

bool CatEventManager::CanActiveEvent() {
  if (!_playerPrefsManager) return false;
  const int level = _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  const int task = _playerPrefsManager->TasksData ? _playerPrefsManager->TasksData->LastDoneTaskNumber() : 0;
  // Both unlock numbers must be reached. A missing save section counts as 0, so it passes only
  // where the required number is 0 or less; without a config the event cannot activate.
  return _config && level >= _config->catEventUnlockLevelNumber && task >= _config->catEventUnlockTaskNumber;
}

int CatEventManager::Step() const {
  return _playerPrefsManager && _playerPrefsManager->ProgressionEventsData
             ? _playerPrefsManager->ProgressionEventsData->CatEventStep()
             : 0;
}

int CatEventManager::Flowers() const {
  return _playerPrefsManager && _playerPrefsManager->ProgressionEventsData
             ? _playerPrefsManager->ProgressionEventsData->CatEventFlowers()
             : 0;
}

int CatEventManager::Attempts() const {
  return _playerPrefsManager && _playerPrefsManager->ProgressionEventsData
             ? _playerPrefsManager->ProgressionEventsData->CatEventAttempts()
             : 0;
}

int CatEventManager::MaximumStep() const { return _config ? _config->catEventMaximumStep : 0; }

void CatEventManager::IncrementStep() {
  if (!IsEventActive() || !_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  // Stops at the last step, so missions are not credited and OnLastStepReached is not raised
  // again: with a maximum of 10, the call at step 9 moves to 10 and raises it, and the next call
  // returns here. Without a config the maximum is 0, so a player at step 1 does not advance.
  if (data.CatEventStep() >= MaximumStep()) return;
  data.SetCatEventStep(data.CatEventStep() + 1);
  if (_squidGameMissions) _squidGameMissions->HandleMissionProgression(app::SquidGameMissionType::CatEvent, 1);
  if (_newSquidGameMissions) _newSquidGameMissions->HandleMissionProgression(app::SquidGameMissionType::CatEvent, 1);
  if (data.CatEventStep() >= MaximumStep()) OnLastStepReached.Invoke();
}

void CatEventManager::ConsumeFlower() {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  if (data.CatEventFlowers() <= 0) return;
  data.SetCatEventFlowers(data.CatEventFlowers() - 1);
  // CatEventFlowersTimerManager counts from this time and leaves it alone while the set is full.
  // Without the update, an old start time would give the flower straight back on the next Tick.
  data.SetCatEventFlowersChargeStartTime(ToBinaryDate(Now()));
}

// Starts another attempt from step 1. Unlike SetActivationData, it counts the attempt up and
// leaves the last submitted and last rewarded steps as they are.
void CatEventManager::ResetProgression() {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return;
  auto& data = *_playerPrefsManager->ProgressionEventsData;
  data.SetCatEventFlowers(0);
  data.SetCatEventStep(1);
  data.SetCatEventAttempts(data.CatEventAttempts() + 1);
}

}  // namespace tilvane::live_events
