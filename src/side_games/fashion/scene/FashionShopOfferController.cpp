/*
 * Fills one shop card and sells its package. Awake finds the package, picks its cash item, and
 * only then sets _ready, fills the widgets and wires one of two sale paths chosen by
 * isPurchasable. A store sale is handed to the shop manager, while a coin sale is settled here
 * through the resource manager. Both click handlers test _ready first, so a card whose set-up
 * stopped early sells nothing.
 */
#include "side_games/fashion/scene/FashionShopOfferController.h"

#include <stdexcept>

#include "app/services/LogHelper.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

// Accepts null, so a template may leave a badge out.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void FashionShopOfferController::Inject(di::Injector& in) {
  // The package is the argument given to the factory's Create; the rest are services. Awake reads
  // both, so it relies on injection having run.
  in.Arg(_package);
  in(_shopManager)(_resourceManager)(_prefs)(_rewardFactory);
  in.Optional(_uiEventManager);
}

void FashionShopOfferController::Awake() {
  try {
    // A missing id arrives as std::out_of_range, and only that is caught. Returning here leaves
    // _ready false.
    _shopPackage = _shopManager->GetPackageWithId(_package.packageId);
  } catch (const std::out_of_range&) {
    app::LogHelper::WriteError(NoPackageMessage + _package.packageId);
    return;
  }
  // The first cash item wins: with cash 50 listed before cash 20, the card shows 50 and a coin
  // purchase grants 50.
  const app::ShopItem* cash = nullptr;
  for (const app::ShopItem& item : _shopPackage.Items)
    if (item.ResourceType == app::ResourceType::Cash) {
      cash = &item;
      break;
    }
  if (cash == nullptr) {
    app::LogHelper::WriteError(NoCashMessage);
    return;
  }
  _cash = *cash;
  _ready = true;
  // The two buttons get opposite visibility, so a card offers one way to pay.
  if (buyButton != nullptr) Show(&buyButton->gameObject(), !_package.isPurchasable);
  if (purchaseButtonController != nullptr) Show(&purchaseButtonController->gameObject(), _package.isPurchasable);
  if (buyCoinAmountText != nullptr) buyCoinAmountText->SetText(std::to_string(_shopPackage.Price));
  if (cashAmount != nullptr) cashAmount->SetText(std::to_string(_cash.Count));
  // An empty icon name keeps the sprite the template set.
  if (iconImage != nullptr && !_package.icon.empty()) iconImage->sprite = _package.icon;
  // The holder of the badges shows when at least one flag is set; with both set, both badges show.
  Show(badges, _package.isMostPopular || _package.isMostValue);
  Show(mostValueBadge, _package.isMostValue);
  Show(mostPopularBadge, _package.isMostPopular);
  if (_package.isPurchasable) {
    if (purchaseButtonController != nullptr) {
      purchaseButtonController->UseShop(_shopManager);
      purchaseButtonController->Setup(_shopPackage, [this] { OnPurchaseClick(); });
    }
  } else if (buyButton != nullptr) {
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(buyButton, [this] { OnBuyClick(); }, true, 0.5f);
    else
      buyButton->onClick.Add([this] { OnBuyClick(); });
  }
}

void FashionShopOfferController::OnBuyClick() {
  if (!_ready) return;
  const int price = static_cast<int>(_shopPackage.Price);
  // This test comes before anything is taken, so when the coins fall short the method ends with no
  // price paid and no cash granted.
  if (!_resourceManager->HasEnoughCoinsOrOpenShop(price, economy::ShopOpenSource::FashionShop)) return;
  _resourceManager->Buy(price);
  _resourceManager->GrantItem(_cash);
  // The cash has been granted by now, so the popup only presents the purchase and its claim
  // callback does nothing.
  ui::PurchaseRewardPopupData data;
  data.ShopItems = _shopPackage.Items;
  data.OnRewardClaimed = [] {};
  data.SourceOrigin = ui::SourceOrigin::ShopPurchase;
  data.ShouldSendPurchaseRewardClaimEvent = false;
  _rewardFactory->Create(std::move(data));
  _prefs->FashionData->SetIsThirdTutorialDone(true);
}

void FashionShopOfferController::OnPurchaseClick() {
  if (_ready) _shopManager->Purchase(_package.packageId, economy::ShopStateEntity::Null);
}

}  // namespace tilvane::side_games
