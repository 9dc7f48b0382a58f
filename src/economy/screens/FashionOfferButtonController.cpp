/*
 * Decides whether the button is visible from saved fashion data and the shop's state, and forwards
 * taps to a replaceable action. Visibility is computed in Start and on each SetActiveState call,
 * not continuously.
 */
#include "economy/screens/FashionOfferButtonController.h"

#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {

void FashionOfferButtonController::Inject(di::Injector& in) { in.Optional(_prefs).Optional(_shopManager); }

void FashionOfferButtonController::Start() {
  if (button != nullptr) {
    const engine::Ref<FashionOfferButtonController> self(this);
    button->onClick.Add([self] {
      // The action is read at tap time, so SetOnClick may come after Start; a destroyed controller
      // ignores the tap.
      if (auto* controller = self.Get(); controller && controller->_onClick) controller->_onClick();
    });
  }
  SetActiveState();
}

void FashionOfferButtonController::SetActiveState() {
  // Missing saves hide the button, whereas a missing shop manager counts as shop on.
  const bool offer = _prefs != nullptr && _prefs->FashionData != nullptr && _prefs->FashionData->IsOfferActive();
  const bool shopOff = _shopManager != nullptr && _shopManager->IsShopDeactivated();
  gameObject().SetActive(offer && !shopOff);
}

}  // namespace tilvane::economy
