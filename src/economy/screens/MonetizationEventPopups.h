// The popups of two monetization events on the map.
//
// ChainOfferPopupController: the chain offer's pack, its cards left to right in buying order (bronze, silver,
// gold), each with its goods and a store purchase button that can be pressed only when the card is next in
// the chain; a bought card says so. The cards follow the event's changes while the popup is open; the card
// shines run across them.
//
// DoubleCoinPopUpController: the double-coin event's offer: while it runs, the coupon that doubles the coins
// of coin packs bought in its last phase; taking it closes the popup.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::economy {

class ChainOfferManager;
class DoubleCoinManager;
class IOfferShineTiming;
class PurchaseButtonController;
class ShopManager;
class ShopShineEffect;

class ChainOfferPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ChainOfferPopupController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;
  void OnDestroy() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  const std::vector<PurchaseButtonController*>& Buttons() const { return _buttons; }
  const std::vector<engine::GameObject*>& BoughtLabels() const { return _bought; }
  // Sets each card's button and label by the chain's state.
  void Refresh();

 private:
  ChainOfferManager* _chainOfferManager = nullptr;
  ShopManager* _shopManager = nullptr;
  IOfferShineTiming* _shineTiming = nullptr;
  std::vector<PurchaseButtonController*> _buttons;
  std::vector<engine::GameObject*> _bought;
  std::uint64_t _stateChanged = 0;
};

class DoubleCoinPopUpController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<DoubleCoinPopUpController*> {};

  void Inject(di::Injector& in) override;
  void Start() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  gui::Button* CouponButton() const { return _couponButton; }
  void OnCouponClick();

 private:
  DoubleCoinManager* _doubleCoinManager = nullptr;
  gui::Button* _couponButton = nullptr;
};

}  // namespace tilvane::economy
