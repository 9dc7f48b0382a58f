// The lives popup of both scenes: refill the lives for coins, go and play, or look for free lives. Its
// view (LivesPopupView on the map, CoreLivesPopupView in a level) wires the buttons to it.
//
// The refill charges the life offer's discount price when it has one, and that is the price the views show
// and the shortfall counts from. Without the coins the shop opens over the popup (on its HeartPopup page)
// and the popup stays. On the map, closing it without lives and without a purchase records the regret and
// offers the free-life advert when its zone allows one; in a level the level's own lives state moves on to
// the retry question. Main thread only.
#pragma once
#include "app/config/ShopPackage.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class IGameStateManager;
struct ShopPackages;
}  // namespace tilvane::app
namespace tilvane::economy {
class LifeManager;
class OfferManager;
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;

class LivesPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LivesPopupController*> {};

  // The analytics origin of a refill the coins could not pay for.
  static constexpr const char* HeartOrigin = "Heart";

  // Set by the template; may be absent.
  engine::GameObject* effectObject = nullptr;

  void Inject(di::Injector& in) override;

  const app::ShopPackage& LifeOffer() const { return _lifeOffer; }
  // What the refill costs: the discount price when the offer has a discount.
  int ChargedPrice() const { return _lifeOffer.HasDiscount ? _lifeOffer.DiscountedPrice : _lifeOffer.Price; }
  bool HasBoughtFromCurrentPopup() const { return _hasBoughtFromCurrentPopup; }

  void OnBuyClick();
  void OnPlayClick();

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

 private:
  economy::ResourceManager* _resourceManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  economy::OfferManager* _offerManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  app::ShopPackage _lifeOffer;
  bool _hasBoughtFromCurrentPopup = false;
};

}  // namespace tilvane::meta
