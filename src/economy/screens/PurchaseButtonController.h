// A store purchase button: the package's price and a tap that buys it. Shows "free" when the package's price
// is 0 (its discounted price when the caller says it is free or the package has a discount, else its normal
// price); "unavailable" when the store cannot sell it (no price of the store for its identifier); otherwise
// the store's current price, and for a discounted package the discount face with the current and the
// original price. Both faces call `onClick`, guarded against a second press for 0.5 s; Setup replaces the
// listeners an earlier Setup gave. The views are set with the button's layout; any may be empty.
#pragma once
#include <functional>
#include <string>

#include "app/config/ShopPackage.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::economy {

class ShopManager;

class PurchaseButtonController : public engine::Component, public di::IInjectable {
 public:
  enum class Face { None, Free, Unavailable, Price, Discount };

  void Inject(di::Injector& in) override;
  // For a button a view builds at run time, outside the container.
  void UseShop(ShopManager* shopManager) { _shopManager = shopManager; }

  void Setup(const app::ShopPackage& shopPackage, std::function<void()> onClick, bool isFree = false);
  // Both buttons' interactable state.
  void SetIntractable(bool isInteractable);

  Face CurrentFace() const { return _face; }

  // The layout's views.
  gui::Button* normalButton = nullptr;
  gui::Button* discountButton = nullptr;
  gui::Text* priceText = nullptr;
  gui::Text* discountCurrentPriceText = nullptr;
  gui::Text* discountOriginalPriceText = nullptr;
  engine::GameObject* freeLabel = nullptr;
  engine::GameObject* unavailableLabel = nullptr;

 private:
  void Wire(gui::Button* button);
  void ShowFace(Face face);

  ShopManager* _shopManager = nullptr;
  std::function<void()> _onClick;
  Face _face = Face::None;
  double _lastPress = -1.0;
};

// The price text of the store: "1.99 USD", the number with up to two decimals.
std::string FormatStorePrice(float price, const std::string& currency);

}  // namespace tilvane::economy
