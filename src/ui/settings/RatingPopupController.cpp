/*
 * Turns a confirm into a store visit and remembers it until the popup has closed, when the
 * analytics event is chosen from that flag.
 */
#include "ui/settings/RatingPopupController.h"

#include "analytics/DesignEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "economy/shop/StorePageHelpers.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void RatingPopupController::Inject(di::Injector& in) {
  in(_uiEventManager)
      .Optional(_designEventEmitter)
      .Optional(_buildConfigs)
      .Optional(_storePages);
}

void RatingPopupController::Start() {
  _uiEventManager->SetButtonListener(_confirmButton, [this] { OnConfirm(); }, true, 0.5f);
}

void RatingPopupController::OnConfirm() {
  // Without build configs the market counts as Dev.
  const app::Market market = _buildConfigs ? _buildConfigs->market : app::Market::Dev;
  const economy::StorePageHelper* store = _storePages ? _storePages->ForMarket(market) : nullptr;
  if (store != nullptr) store->OpenRateAppPage();
  // Set before ClosePopup because OnCloseComplete reads it; it is set even when no store page was
  // opened.
  isConfirmed = true;
  ClosePopup();
}

void RatingPopupController::OnCloseComplete() {
  if (_designEventEmitter == nullptr) return;
  if (isConfirmed)
    _designEventEmitter->RateUsConfirm();
  else
    _designEventEmitter->RateUsClose();
}

}  // namespace tilvane::ui
