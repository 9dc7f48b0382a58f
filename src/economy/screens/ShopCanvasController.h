// The shop's page: the player's cohort's Coin and Bundle packages as cards, each group by SortOrder, with
// their store prices (the package's own price when the store reports none). Collapsed (as the shop opens on
// demand) it shows only the first CollapsedCoinPacks coin cards; the expand button, or opening it expanded,
// shows every card. A card's buy button starts the package's purchase from the Default state; the close
// button closes the shop. Each card carries a shine; ShineGroups hands them out bundles first, then coins.
// Made by its factory from the ShopCanvas template; main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::app {
struct ShopPackage;
}

namespace tilvane::economy {

class ShopData;
class ShopManager;
class ShopShineEffect;
class ShopStateManager;

class ShopCanvasController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ShopCanvasController*> {};
  static constexpr int CollapsedCoinPacks = 3;
  // Over the map's and the level's screens and the popups the shop opens from; under what it opens itself.
  static constexpr int SortingOrder = 520;

  struct Card {
    std::string packageId;
    engine::GameObject* root = nullptr;
    gui::Button* buyButton = nullptr;
    gui::Text* amountText = nullptr;
    gui::Text* priceText = nullptr;
    ShopShineEffect* shine = nullptr;
  };

  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::Transform* coinPacksParent = nullptr;
  engine::Transform* bundlePacksParent = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Button* expandButton = nullptr;

  // Makes the cards anew from the packages (done once when the canvas is made).
  void Refresh();
  void SetExpanded(bool expanded);
  bool IsExpanded() const { return _expanded; }

  const std::vector<Card>& CoinCards() const { return _coinCards; }
  const std::vector<Card>& BundleCards() const { return _bundleCards; }
  std::vector<std::vector<ShopShineEffect*>> ShineGroups() const;
  // What the card's buy button does: false when the purchase could not start.
  bool Buy(const std::string& packageId);

  // The text of a card's price: the store's "1.99 USD", else the package's own price.
  std::string PriceText(const app::ShopPackage& package) const;

 private:
  Card MakeCard(engine::Transform& parent, const app::ShopPackage& package, bool isBundle);
  void ShowCards();

  ShopManager* _shopManager = nullptr;
  ShopStateManager* _shopStateManager = nullptr;
  ShopData* _shopData = nullptr;
  std::vector<Card> _coinCards;
  std::vector<Card> _bundleCards;
  bool _expanded = false;
  bool _made = false;
};

}  // namespace tilvane::economy
