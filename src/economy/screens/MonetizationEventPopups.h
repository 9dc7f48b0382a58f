// The popups of two monetization events on the map.
//
// ChainOfferPopupController: the chain offer's pack, its cards left to right in buying order (bronze, silver,
// gold), each with its goods and a store purchase button that can be pressed only when the card is next in
// the chain; a bought card says so. The cards follow the event's changes while the popup is open; the card
// shines run across them.
//
// DoubleCoinPopUpController: the double-coin event's offer: while it runs, the coupon that doubles the coins
// of coin packs bought in its last phase; taking it closes the popup.
//
// EndlessTreasureController: the endless treasure's current pack, its cards left to right in taking order,
// each with its goods and a button (free, or the store price); only the next card can be taken (a later
// card tapped says to take the first card), cards already taken say so. The cards follow the event while the popup is open, and the next pack takes
// their place when the last card is taken.
//
// DecorativeItemsOfferPopupController: the decorative items offer: the decoration packs it brings (picture and
// name) and one store purchase button for the package of the player's segment.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct DecorativeItemsConfig;
class LocalizationHelper;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class BaseLiveEventManager;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::economy {

class ChainOfferManager;
class DecorativeItemsOfferManager;
class DoubleCoinManager;
class EndlessTreasureManager;
class IOfferShineTiming;
class PurchaseButtonController;
class ShopManager;
class ShopShineEffect;

// A monetization event's popup: laid out in its template's panel when it starts; nothing of its own happens
// as it opens or closes.
class MonetizationEventPopup : public ui::PopupController, public di::IInjectable {
 public:
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

// One that follows its event while it is open: Refresh runs at each change of the event's state.
class FollowingEventPopup : public MonetizationEventPopup {
 public:
  void OnDestroy() override;
  virtual void Refresh() = 0;

 protected:
  void Follow(live_events::BaseLiveEventManager& event);

 private:
  live_events::BaseLiveEventManager* _followed = nullptr;
  std::uint64_t _stateChanged = 0;
};

class ChainOfferPopupController final : public FollowingEventPopup {
 public:
  class Factory : public di::PlaceholderFactory<ChainOfferPopupController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  const std::vector<PurchaseButtonController*>& Buttons() const { return _buttons; }
  const std::vector<engine::GameObject*>& BoughtLabels() const { return _bought; }
  // Sets each card's button and label by the chain's state.
  void Refresh() override;

 private:
  ChainOfferManager* _chainOfferManager = nullptr;
  ShopManager* _shopManager = nullptr;
  IOfferShineTiming* _shineTiming = nullptr;
  std::vector<PurchaseButtonController*> _buttons;
  std::vector<engine::GameObject*> _bought;
};

class DoubleCoinPopUpController final : public MonetizationEventPopup {
 public:
  class Factory : public di::PlaceholderFactory<DoubleCoinPopUpController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  gui::Button* CouponButton() const { return _couponButton; }
  void OnCouponClick();

 private:
  DoubleCoinManager* _doubleCoinManager = nullptr;
  gui::Button* _couponButton = nullptr;
};

class EndlessTreasureController final : public FollowingEventPopup {
 public:
  class Factory : public di::PlaceholderFactory<EndlessTreasureController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  // One per card place; places past the current pack's cards are hidden.
  const std::vector<PurchaseButtonController*>& Buttons() const { return _buttons; }
  const std::vector<engine::GameObject*>& TakenLabels() const { return _taken; }
  const std::vector<gui::Text*>& GoodsTexts() const { return _goods; }
  // Sets each card by the current pack and the next card.
  void Refresh() override;
  // Takes the card when it is next; a later card says to take the first card.
  void OnCardClick(int index);
  // How often a later card was tapped.
  int LaterCardTaps() const { return _laterCardTaps; }

 private:
  EndlessTreasureManager* _endlessTreasureManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  int _laterCardTaps = 0;
  ShopManager* _shopManager = nullptr;
  IOfferShineTiming* _shineTiming = nullptr;
  const app::LocalizationHelper* _localization = nullptr;
  std::vector<engine::GameObject*> _cards;
  std::vector<PurchaseButtonController*> _buttons;
  std::vector<engine::GameObject*> _taken;
  std::vector<gui::Text*> _goods;
};

class DecorativeItemsOfferPopupController final : public MonetizationEventPopup {
 public:
  class Factory : public di::PlaceholderFactory<DecorativeItemsOfferPopupController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  // One per decoration pack, in the configuration's order.
  const std::vector<gui::Text*>& PackNames() const { return _packNames; }
  // Null when the offer has no package for the player's segment.
  PurchaseButtonController* Button() const { return _button; }

 private:
  DecorativeItemsOfferManager* _decorativeItemsOfferManager = nullptr;
  ShopManager* _shopManager = nullptr;
  const app::DecorativeItemsConfig* _config = nullptr;
  const app::LocalizationHelper* _localization = nullptr;
  std::vector<gui::Text*> _packNames;
  PurchaseButtonController* _button = nullptr;
};

}  // namespace tilvane::economy
