/*
 * Turns a shop package into one of four button faces and forwards taps to the caller. Setup stores
 * the callback, wires both buttons, then picks the face: free by the package's own price,
 * unavailable by the store's answer, then discount or plain price. ShowFace is the one place that
 * switches views and tappability together, so a repeated Setup leaves nothing from the earlier
 * face. Inject or UseShop has to come before Setup, because without a shop every package that
 * isn't free shows as unavailable.
 */
#include "economy/screens/PurchaseButtonController.h"

#include <cmath>
#include <cstdio>

#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"

namespace tilvane::economy {

// The second press within this many seconds is dropped (a double tap buys once).
constexpr double kRePressGuardSeconds = 0.5;

std::string FormatStorePrice(float price, const std::string& currency) {
  char buffer[32];
  const double rounded = std::round(double(price) * 100.0) / 100.0;
  if (rounded == std::floor(rounded))
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  else
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  return currency.empty() ? std::string(buffer) : std::string(buffer) + " " + currency;
}

void PurchaseButtonController::Inject(di::Injector& in) { in.Optional(_shopManager); }

void PurchaseButtonController::Setup(const app::ShopPackage& shopPackage, std::function<void()> onClick, bool isFree) {
  _onClick = std::move(onClick);
  Wire(normalButton);
  Wire(discountButton);
  const int ownPrice = isFree || shopPackage.HasDiscount ? shopPackage.DiscountedPrice : shopPackage.Price;
  if (ownPrice == 0) {
    ShowFace(Face::Free);
    return;
  }
  const float current = _shopManager ? _shopManager->GetCurrentPrice(shopPackage) : 0.0f;
  const std::string currency = _shopManager ? _shopManager->GetCurrentCurrency(shopPackage) : std::string();
  if (current <= 0.0f || currency.empty()) {
    ShowFace(Face::Unavailable);
    return;
  }
  if (shopPackage.HasDiscount && shopPackage.DiscountPercentage > 0 && shopPackage.DiscountPercentage < 100) {
    // Works back from the reduced price: 1.50 at 25 percent off gives 1.50 * 100 / 75 = 2.00. The
    // check above keeps the divisor between 1 and 99, so 100 percent can't divide by zero.
    const float original = current * 100.0f / float(100 - shopPackage.DiscountPercentage);
    if (discountCurrentPriceText) discountCurrentPriceText->SetPlainText(FormatStorePrice(current, currency));
    if (discountOriginalPriceText) discountOriginalPriceText->SetPlainText(FormatStorePrice(original, currency));
    ShowFace(Face::Discount);
    return;
  }
  if (priceText) priceText->SetPlainText(FormatStorePrice(current, currency));
  ShowFace(Face::Price);
}

void PurchaseButtonController::Wire(gui::Button* button) {
  if (button == nullptr) return;
  button->onClick.Clear();
  // The listener holds a Ref instead of `this`, so a press after the controller is destroyed does
  // nothing. Both faces share _lastPress, and its initial -1 lets the first press through whatever
  // the clock says.
  const engine::Ref<PurchaseButtonController> self(this);
  button->onClick.Add([self] {
    PurchaseButtonController* controller = self.Get();
    if (controller == nullptr) return;
    const double now = core::Time::UnscaledTime();
    if (controller->_lastPress >= 0.0 && now - controller->_lastPress < kRePressGuardSeconds) return;
    controller->_lastPress = now;
    if (controller->_onClick) controller->_onClick();
  });
}

void PurchaseButtonController::ShowFace(Face face) {
  _face = face;
  const bool discount = face == Face::Discount;
  if (normalButton) normalButton->gameObject().SetActive(!discount);
  if (discountButton) discountButton->gameObject().SetActive(discount);
  if (priceText) priceText->gameObject().SetActive(face == Face::Price);
  if (freeLabel) freeLabel->SetActive(face == Face::Free);
  if (unavailableLabel) unavailableLabel->SetActive(face == Face::Unavailable);
  // An unavailable package cannot be bought.
  SetIntractable(face != Face::Unavailable);
}

void PurchaseButtonController::SetIntractable(bool isInteractable) {
  if (normalButton) normalButton->interactable = isInteractable;
  if (discountButton) discountButton->interactable = isInteractable;
}

}  // namespace tilvane::economy
