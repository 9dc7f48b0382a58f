/*
 * Keeps the event's schedule, win streak and charge numbers, and answers how many rockets the
 * streak earns and how much charge an explosive adds. A schedule enters through the receiver's
 * handler or a direct SaveLiveEventData call, is stored, and reaches Setup by way of Initialize.
 * The streak is read and written in ProgressionEventsData when that exists, and in _localWins
 * otherwise. Numbers forced by SetEventState come before the configuration until a usable schedule
 * clears them.
 */
#include "live_events/rocket_cannon/RocketCannonManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/RocketCannonConfig.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {

RocketCannonManager::~RocketCannonManager() {
  // The handler captures this, so it has to be removed before the object goes. An id of 0 means
  // nothing was subscribed.
  if (_receivers && _reinitializeSubscription) _receivers->rocketCannon.OnReinitialize.Remove(_reinitializeSubscription);
}

void RocketCannonManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_receivers);
}

void RocketCannonManager::Initialize() {
  // Initialize runs again for each schedule saved with progression data, so this guard keeps a
  // single handler on the event.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription =
        _receivers->rocketCannon.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    auto& data = *_playerPrefsManager->ProgressionEventsData;
    Setup(data.RocketCannonLiveEventServerData(), data.RocketCannonLiveEventClientData());
  }
}

void RocketCannonManager::SaveLiveEventData(const LiveEventServerData& data) {
  // A block without a positive start and end is ignored as a whole: the stored schedule and a
  // forced state both stay.
  if (data.startTime <= 0 || data.endTime <= 0) return;
  _forcedOneWinIncrease.reset();
  _forcedShares.reset();
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    _playerPrefsManager->ProgressionEventsData->SetRocketCannonLiveEventServerData(data);
    // Initialize reads the schedule back from storage and passes it to Setup together with the
    // stored client data.
    Initialize();
  } else {
    Setup(data, liveEventClientData);
  }
}

void RocketCannonManager::SetActivationData() {
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    // A streak of 1 already meets the ConsecutiveWins() >= 1 test of IsActiveInCoreGame, so the
    // first Main level after activation needs no earlier win.
    _playerPrefsManager->ProgressionEventsData->SetConsecutiveWinsCount(1);
    _playerPrefsManager->ProgressionEventsData->SetRocketCannonFirst(true);
  } else {
    _localWins = 1;
  }
}

void RocketCannonManager::SaveData() {
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData)
    _playerPrefsManager->ProgressionEventsData->SetRocketCannonLiveEventClientData(liveEventClientData);
}

bool RocketCannonManager::CanActiveEvent() {
  // Without core data the level counts as 0, which is enough only if the unlock level is 0 or less
  // or there is no configuration.
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  return level >= (_config ? _config->unlockLevel : 0);
}

int RocketCannonManager::ConsecutiveWins() const {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return std::max(0, _localWins);
  return std::max(0, _playerPrefsManager->ProgressionEventsData->ConsecutiveWinsCount());
}

int RocketCannonManager::OneWinIncrease() const {
  // This tests for presence, not value, so a forced 0 also overrides the configuration.
  if (_forcedOneWinIncrease) return *_forcedOneWinIncrease;
  return _config ? _config->oneWinIncrease : 0;
}

// With an increase of 2, a streak of 1 gives 2 rockets and a streak of 5 gives min(5, 3) * 2 = 6.
int RocketCannonManager::GetNumberOfRockets() const { return std::min(ConsecutiveWins(), MaxWinSteps) * OneWinIncrease(); }

float RocketCannonManager::GetExplosiveItemWeight(int explosionType) const {
  const app::RocketCannonConfig fallback;
  return (_config ? *_config : fallback).GetWeight(static_cast<board::ExplosionType>(explosionType));
}

float RocketCannonManager::GetChargerIncreasePercentage(const std::vector<int>& explosives) const {
  float sum = 0.0f;
  // A type listed twice counts twice, and one that GetWeight rejects throws out of here. Weights 1
  // and 3 over a weightSum of 8 give 0.5.
  for (const int explosive : explosives) sum += GetExplosiveItemWeight(explosive);
  const float weightSum = _config ? _config->weightSum : 1.0f;
  return sum / weightSum;
}

float RocketCannonManager::GetExplosiveShare(int explosionType) const {
  if (_forcedShares) {
    // Forced shares replace the configured weights entirely, so a type absent from the map adds 0.
    const auto found = _forcedShares->find(explosionType);
    return found == _forcedShares->end() ? 0.0f : found->second;
  }
  if (!_config) return 0.0f;
  try {
    return GetChargerIncreasePercentage({explosionType});
  } catch (const std::invalid_argument&) {
    return 0.0f;  // a piece that does not charge the cannon
  }
}

void RocketCannonManager::CutWinStreak() {
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    _playerPrefsManager->ProgressionEventsData->SetConsecutiveWinsCount(0);
    _playerPrefsManager->ProgressionEventsData->SetRocketCannonFirst(false);
  } else {
    _localWins = 0;
  }
}

void RocketCannonManager::IncreaseWinStreak(app::CoreLevelContext context) {
  // A win outside Main, or while the event is not active, leaves the streak as it was.
  if (!IsEventActiveInContext(context)) return;
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    auto& data = *_playerPrefsManager->ProgressionEventsData;
    data.SetConsecutiveWinsCount(data.ConsecutiveWinsCount() + 1);
    data.SetRocketCannonFirst(false);
  } else {
    ++_localWins;
  }
}

void RocketCannonManager::SetEventState(bool isActive, int oneWinIncrease, std::map<int, float> explosiveShares) {
  liveEventClientData.isActive = isActive;
  liveEventClientData.isPreActive = false;
  liveEventClientData.isPostActive = false;
  // Having a value here, whatever it is, is what holds back Tick. This call changes memory only;
  // nothing is saved.
  _forcedOneWinIncrease = oneWinIncrease;
  _forcedShares = std::move(explosiveShares);
}

}  // namespace tilvane::live_events
