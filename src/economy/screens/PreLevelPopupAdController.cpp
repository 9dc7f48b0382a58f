/*
 * Plays the pre-level popup's rewarded advert by handing the zone and the popup's callback to the
 * advert manager; Inject must run before the first tap.
 */
#include "economy/screens/PreLevelPopupAdController.h"

#include "economy/shop/AdNetworkManager.h"
#include "platform/di/Injector.h"
#include "storage/AdZone.h"

namespace tilvane::economy {

void PreLevelPopupAdController::Inject(di::Injector& in) { in(_adNetworkManager); }

void PreLevelPopupAdController::OnExtraMoveAdButtonClick(std::function<void()> callback) {
  _adNetworkManager->ShowRewardedAd(storage::AdZone::PreLevelExtraMove, std::move(callback));
}

}  // namespace tilvane::economy
