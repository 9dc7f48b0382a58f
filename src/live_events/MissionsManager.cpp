/*
 * Runs the step missions event: a server block is stored and set up, then level results push the
 * current step's progress up to its target. The mission index, step index and progress are kept in
 * LiveOpsData, while the flag for an unopened reward and the pending decoration live only in this
 * object. CheckStepTarget raises the flag, OnRewardClaimed notes a decoration and moves to the
 * next step, and RunDecorationScenario later uses that decoration up. Injected collaborators are
 * optional, so a missing one leads to a zero, a null or a skipped action.
 */
#include "live_events/MissionsManager.h"

#include <algorithm>

#include "app/services/DateTime.h"
#include "analytics/IMissionsEventEmitter.h"
#include "live_events/ILiveEventScreens.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

// The handler captures `this`, so it must be removed before the object goes. An id of 0 means
// nothing was subscribed.
MissionsManager::~MissionsManager() {
  if (_receivers && _reinitializeSubscription) _receivers->missions.OnReinitialize.Remove(_reinitializeSubscription);
}

void MissionsManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_receivers).Optional(_screens).Optional(_emitter);
}

void MissionsManager::Initialize() {
  // SaveLiveEventData calls Initialize again, even from inside this handler, so the id check keeps
  // the subscription single.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription =
        _receivers->missions.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_playerPrefsManager && _playerPrefsManager->LiveOpsData) {
    auto& data = *_playerPrefsManager->LiveOpsData;
    Setup(data.MissionLiveEventServerData(), data.MissionLiveEventClientData());
    // A step finished before the game closed still has its reward to open.
    const app::MissionStep* step = CurrentStep();
    ShouldOpenReward = IsEventActive() && step && data.MissionStepCollectedTarget() >= step->targetCount;
  }
}

void MissionsManager::SaveLiveEventData(const LiveEventServerData& data) {
  if (data.startTime <= 0 || data.endTime <= 0) return;
  if (_playerPrefsManager && _playerPrefsManager->LiveOpsData) {
    // Stored first, because Initialize reads the block back from LiveOpsData.
    _playerPrefsManager->LiveOpsData->SetMissionLiveEventServerData(data);
    Initialize();
  } else {
    // Without storage the block is set up with the client data already in memory.
    Setup(data, liveEventClientData);
  }
}

void MissionsManager::SetActivationData() {
  ShouldOpenReward = false;
  if (!IsEventActive() || !_playerPrefsManager || !_playerPrefsManager->LiveOpsData) return;
  auto& data = *_playerPrefsManager->LiveOpsData;
  // Without a configuration the count is 0, so the index goes back to 0. With three missions, a
  // stored index of 2 is kept and 3 becomes 0.
  const int missions = _config ? static_cast<int>(_config->missions.size()) : 0;
  // A mission index that no longer names a mission (the configuration shrank) starts the first one.
  if (data.MissionIndex() < 0 || data.MissionIndex() >= missions) data.SetMissionIndex(0);
  data.SetMissionStepIndex(0);
  data.SetMissionStepCollectedTarget(0);
  data.SetMissionStepSubmittedTarget(0);
  data.SetMissionStepStartTime(app::DateTime::Now().Ticks);
}

void MissionsManager::SaveData() {
  if (_playerPrefsManager && _playerPrefsManager->LiveOpsData)
    _playerPrefsManager->LiveOpsData->SetMissionLiveEventClientData(liveEventClientData);
}

bool MissionsManager::CanActiveEvent() {
  if (!_config || _config->missions.empty()) return false;
  // Without a saved game the level counts as 0, so the event opens only if the configured minimum
  // is 0 or less.
  const int level =
      _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  return level >= _config->minUnlockLevelNumber;
}

const app::Mission* MissionsManager::CurrentMission() const {
  if (!_config || !_playerPrefsManager || !_playerPrefsManager->LiveOpsData) return nullptr;
  const int index = _playerPrefsManager->LiveOpsData->MissionIndex();
  if (index < 0 || index >= static_cast<int>(_config->missions.size())) return nullptr;
  // Points into the configuration's own list, so it holds only as long as that list is unchanged.
  return &_config->missions[static_cast<std::size_t>(index)];
}

const app::MissionStep* MissionsManager::CurrentStep() const {
  const app::Mission* mission = CurrentMission();
  if (!mission) return nullptr;
  const int index = CurrentStepIndex();
  if (index < 0 || index >= static_cast<int>(mission->steps.size())) return nullptr;
  return &mission->steps[static_cast<std::size_t>(index)];
}

// Not checked against the mission: after the last of four steps it returns 4, which CurrentStep
// turns into null.
int MissionsManager::CurrentStepIndex() const {
  return _playerPrefsManager && _playerPrefsManager->LiveOpsData ? _playerPrefsManager->LiveOpsData->MissionStepIndex()
                                                                  : 0;
}

int MissionsManager::CurrentStepRewardType() const {
  const app::MissionStep* step = CurrentStep();
  return step ? static_cast<int>(step->rewardType) : 0;
}

int MissionsManager::CurrentStepCollectedTarget() const {
  return _playerPrefsManager && _playerPrefsManager->LiveOpsData
             ? _playerPrefsManager->LiveOpsData->MissionStepCollectedTarget()
             : 0;
}

bool MissionsManager::IsFinalStep() const {
  const app::Mission* mission = CurrentMission();
  // With four steps only index 3 is final. A finished mission (index 4) is not on its final step.
  return mission && !mission->steps.empty() && CurrentStepIndex() == static_cast<int>(mission->steps.size()) - 1;
}

void MissionsManager::CheckStepTarget(app::MissionTargetType type, int value) {
  if (!IsEventActive() || !_playerPrefsManager || !_playerPrefsManager->LiveOpsData) return;
  const app::MissionStep* step = CurrentStep();
  if (!step || step->missionTargetType != type) return;
  auto& data = *_playerPrefsManager->LiveOpsData;
  // Handled before the `value <= 0` return below, which would otherwise swallow the loss.
  if (type == app::MissionTargetType::PassLevelWithoutLoosing && value == 0) {
    data.SetMissionStepCollectedTarget(0);
    data.SetMissionStepSubmittedTarget(0);
    return;
  }
  // A reached target waits for its claim: more progress does not count towards the next step.
  if (value <= 0 || data.MissionStepCollectedTarget() >= step->targetCount) return;
  // Capped at the target: with 8 of 10 collected, a value of 5 stores 10, not 13.
  data.SetMissionStepCollectedTarget(std::min(step->targetCount, data.MissionStepCollectedTarget() + value));
  if (data.MissionStepCollectedTarget() >= step->targetCount) ShouldOpenReward = true;
}

// Everything that depends on the claimed step is read before GoToNextStep moves the index.
void MissionsManager::OnRewardClaimed() {
  const app::MissionStep* step = CurrentStep();
  if (!step) return;
  if (step->rewardType == app::MissionRewardType::Decoration) {
    _shouldGetDecorativeItem = true;
    _decorationScenarioNumber = step->scenarioNumber;
  }
  // Steps are reported from 1, so index 0 is sent as 1.
  if (_emitter) _emitter->OnReward(CurrentStepIndex() + 1);
  GoToNextStep();
}

void MissionsManager::GoToNextStep() {
  // Cleared before the storage check, so the reward stops waiting even when there is no progress
  // to write.
  ShouldOpenReward = false;
  if (_screens) _screens->LiftMissionsPopupSessionLimit();
  if (!_playerPrefsManager || !_playerPrefsManager->LiveOpsData) return;
  auto& data = *_playerPrefsManager->LiveOpsData;
  // Past the final step the mission is done: no step is current any more.
  data.SetMissionStepIndex(data.MissionStepIndex() + 1);
  data.SetMissionStepCollectedTarget(0);
  data.SetMissionStepSubmittedTarget(0);
  data.SetMissionStepStartTime(app::DateTime::Now().Ticks);
}

void MissionsManager::RunDecorationScenario(const std::function<void()>& onComplete) {
  _shouldGetDecorativeItem = false;
  // The number is copied and the field cleared before playing, so a call made from the callback
  // finds no scenario left to play.
  const int number = _decorationScenarioNumber;
  _decorationScenarioNumber = 0;
  if (_screens && number > 0) {
    _screens->PlayMissionScenarioTask(number, onComplete);
    return;
  }
  // With no screens or no scenario number the callback still runs, so the caller is not left
  // waiting.
  if (onComplete) onComplete();
}

}  // namespace tilvane::live_events
