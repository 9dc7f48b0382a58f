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
      .Optional(_bazaar)
      .Optional(_googlePlay)
      .Optional(_myket)
      .Optional(_appStore)
      .Optional(_sibApp);
}

void RatingPopupController::Start() {
  _uiEventManager->SetButtonListener(_confirmButton, [this] { OnConfirm(); }, true, 0.5f);
}

void RatingPopupController::OnConfirm() {
  const economy::StorePageHelper* store = nullptr;
  switch (_buildConfigs ? _buildConfigs->market : app::Market::Dev) {
    case app::Market::CafeBazaar: store = _bazaar; break;
    case app::Market::GooglePlay:
    case app::Market::Dev: store = _googlePlay; break;
    case app::Market::Myket: store = _myket; break;
    case app::Market::Ios: store = _appStore; break;
    case app::Market::SibApp: store = _sibApp; break;
    default: break;
  }
  if (store != nullptr) store->OpenRateAppPage();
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
