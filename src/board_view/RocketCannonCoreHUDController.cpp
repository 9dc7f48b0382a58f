#include "board_view/RocketCannonCoreHUDController.h"

#include <algorithm>

#include "live_events/RocketCannonManager.h"

namespace tilvane::board_view {

void RocketCannonCoreHUDController::OnExplosiveItemHit(int explosionType) {
  if (_charge >= ReadyCharge) {
    ONRocketCannonReady.Invoke();
    return;
  }
  const float share = _manager ? _manager->GetExplosiveShare(explosionType) : 0.0f;
  _charge = std::min(1.0f, _charge + share);
}

}  // namespace tilvane::board_view
