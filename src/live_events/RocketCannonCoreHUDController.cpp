/*
 * Adds a hit's share to the bar or, once the bar is ready, signals instead; without a manager the
 * share is 0.
 */
#include "live_events/RocketCannonCoreHUDController.h"

#include <algorithm>

#include "live_events/RocketCannonManager.h"

namespace tilvane::live_events {

void RocketCannonCoreHUDController::OnExplosiveItemHit(int explosionType) {
  // Tested before the share is added: from 0.9, a share of 0.2 stops at 1 without a signal, and
  // the next hit signals.
  if (_charge >= ReadyCharge) {
    ONRocketCannonReady.Invoke();
    return;
  }
  const float share = _manager ? _manager->GetExplosiveShare(explosionType) : 0.0f;
  _charge = std::min(1.0f, _charge + share);
}

}  // namespace tilvane::live_events
