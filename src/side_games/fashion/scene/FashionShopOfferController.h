// One card of the fashion shop: a cash package sold for coins (the buy button with its coin price) or in the
// store (the store purchase button). It shows the package's cash, its icon and its most-popular and
// most-value badges. A card whose package is missing, or holds no cash, logs why and stays as authored.
//
// Buying with coins takes the price (or opens the coin shop when the coins do not suffice) and grants only
// the cash, while the reward popup lists every item of the package.
#pragma once
#include <string>

#include "app/config/FashionGameConfig.h"
#include "app/config/ShopPackage.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/PurchaseRewardController.h"

namespace tilvane::economy {
class PurchaseButtonController;
class ResourceManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::side_games {

class FashionShopOfferController;

class FashionShopOfferFactory : public di::PlaceholderFactory<FashionShopOfferController*, app::FashionShopPackage> {};

class FashionShopOfferController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* NoCashMessage = "There is no cash in package items";
  static constexpr const char* NoPackageMessage = "There is no package with id: ";

  // Set by the template.
  gui::Button* buyButton = nullptr;
  gui::Text* buyCoinAmountText = nullptr;
  gui::Text* cashAmount = nullptr;
  economy::PurchaseButtonController* purchaseButtonController = nullptr;
  gui::Image* iconImage = nullptr;
  engine::GameObject* badges = nullptr;
  engine::GameObject* mostPopularBadge = nullptr;
  engine::GameObject* mostValueBadge = nullptr;

  void Inject(di::Injector& in) override;

  void OnBuyClick();
  void OnPurchaseClick();

  const app::FashionShopPackage& Package() const { return _package; }
  // Whether the card found its package and its cash.
  bool IsReady() const { return _ready; }

 protected:
  void Awake() override;

 private:
  app::FashionShopPackage _package;
  economy::ShopManager* _shopManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  ui::PurchaseRewardController::Factory* _rewardFactory = nullptr;
  app::ShopPackage _shopPackage;
  app::ShopItem _cash;
  bool _ready = false;
};

}  // namespace tilvane::side_games
