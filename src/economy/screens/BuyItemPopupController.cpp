/*
 * Fills the popup from the package that matches the injected resource type and turns a press of
 * the buy button into one purchase. Awake and the press both look the package up through
 * PackageOf, so the price shown and the package bought come from the same entry. The resource
 * manager decides whether the purchase succeeds; this class only reacts to its answer.
 */
#include "economy/screens/BuyItemPopupController.h"

#include <stdexcept>
#include <string>

#include "app/config/ShopPackages.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::economy {

using app::ResourceType;

void BuyItemPopupController::Inject(di::Injector& in) {
  // The Arg calls follow the parameter order of Factory: type, level context, callback.
  in.Arg(_resourceType).Arg(_coreLevelContext).Arg(_onComplete)(_shopPackages)(_resourceManager)(_uiEventManager);
}

const app::PurchasableItem& BuyItemPopupController::PackageOf(const app::ShopPackages& packages, ResourceType type) {
  switch (type) {
    case ResourceType::BombBlasterPowerUp: return packages.BombBlasterPowerUp;
    case ResourceType::RainbowPowerUp: return packages.RainbowPowerUp;
    case ResourceType::DoubleRocketPowerUp: return packages.DoubleRocketPowerUp;
    case ResourceType::HammerBooster: return packages.HammerBoosterOffer;
    case ResourceType::HandBooster: return packages.HandBoosterOffer;
    case ResourceType::LineBlastBooster: return packages.LineBlastBoosterOffer;
    default:
      // Awake makes this lookup too, so a popup created for an unsupported type throws before its
      // texts are set.
      throw std::out_of_range("[BuyItemPopupController]: no package sells resource type " +
                              std::to_string(static_cast<int>(type)));
  }
}

void BuyItemPopupController::Awake() {
  const app::PurchasableItem& package = PackageOf(*_shopPackages, _resourceType);
  int count = 0;
  // Sums over all items of the package: counts of 2 and 1 show as "x3".
  for (const app::ShopItem& item : package.Items) count += item.Count;
  if (titleText != nullptr) titleText->SetText(package.Name);
  if (countText != nullptr) countText->SetText("x" + std::to_string(count));
  if (priceText != nullptr) priceText->SetText(std::to_string(package.Price));
  if (buyButton != nullptr) _uiEventManager->SetButtonListener(buyButton, [this] { OnBuyButtonClick(); }, true, 0.5f);
}

bool BuyItemPopupController::OnBuyButtonClick() {
  // A further press after a successful purchase must not pay again.
  if (_bought) return false;
  const app::PurchasableItem& package = PackageOf(*_shopPackages, _resourceType);
  const bool isPowerUp = _resourceType == ResourceType::BombBlasterPowerUp ||
                         _resourceType == ResourceType::RainbowPowerUp ||
                         _resourceType == ResourceType::DoubleRocketPowerUp;
  const ShopOpenSource source = isPowerUp ? ShopOpenSource::PreMatch : ShopOpenSource::InMatch;
  // A failed purchase leaves _bought false, so the player can press again.
  if (!_resourceManager->BuyBoosterOrPowerUp(package, _resourceType, _coreLevelContext, source)) return false;
  // Set before closing and before the callback, so a press arriving during either is ignored.
  _bought = true;
  ClosePopup();
  if (_onComplete) _onComplete();
  return true;
}

}  // namespace tilvane::economy
