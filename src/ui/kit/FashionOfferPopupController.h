// The fashion double offer's popup: its two packages side by side, each with its goods, price and a buy
// button (a store purchase through the shop), and the larger of their discounts. Made by its factory from
// the offer and the action run when it has closed. A package the shop does not know shows no card.
#pragma once
#include <functional>
#include <vector>

#include "app/config/DoublePurchasablePackage.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::economy {
class ShopManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class FashionOfferPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FashionOfferPopupController*, app::DoublePurchasablePackage, std::function<void()>> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  const app::DoublePurchasablePackage& Package() const { return _package; }
  const std::function<void()>& OnClose() const { return _onClose; }
  const std::vector<gui::Button*>& BuyButtons() const { return _buyButtons; }
  gui::Text* DiscountText() const { return _discount; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 private:
  app::DoublePurchasablePackage _package;
  std::function<void()> _onClose;
  economy::ShopManager* _shopManager = nullptr;
  std::vector<gui::Button*> _buyButtons;
  gui::Text* _discount = nullptr;
};

}  // namespace tilvane::ui
