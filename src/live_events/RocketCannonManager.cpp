/*
 * Turns the stored win streak and the state given to SetEventState into the rocket count and the
 * charge shares. The streak is read from the player's progression data at each call, so nothing
 * here has to be refreshed after a win.
 */
#include "live_events/RocketCannonManager.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {

void RocketCannonManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }
void RocketCannonManager::Initialize() {}
void RocketCannonManager::Tick() {}

int RocketCannonManager::ConsecutiveWins() const {
  if (!_playerPrefsManager || !_playerPrefsManager->ProgressionEventsData) return 0;
  // A negative stored count is taken as 0, so the rocket count cannot drop below zero through it.
  return std::max(0, _playerPrefsManager->ProgressionEventsData->ConsecutiveWinsCount());
}

int RocketCannonManager::GetNumberOfRockets() const {
  // With an increase of 2, two wins give 4 rockets, and five wins count as three and give 6.
  return std::min(ConsecutiveWins(), MaxWinSteps) * _oneWinIncrease;
}

float RocketCannonManager::GetExplosiveShare(int explosionType) const {
  auto found = _explosiveShares.find(explosionType);
  return found == _explosiveShares.end() ? 0.0f : found->second;
}

void RocketCannonManager::SetEventState(bool isActive, int oneWinIncrease, std::map<int, float> explosiveShares) {
  _isEventActive = isActive;
  _oneWinIncrease = oneWinIncrease;
  _explosiveShares = std::move(explosiveShares);
}

}  // namespace tilvane::live_events
