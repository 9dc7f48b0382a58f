/*
 * Start builds the offer's contents under the template's "Panel" child: it looks up both packages
 * in the shop, shows a discount if both exist, and adds a card for each one found. Each buy button
 * carries its own copy of the package to the shop. The close action runs only after the popup has
 * finished closing.
 */
#include "ui/kit/FashionOfferPopupController.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "economy/shop/ShopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::ui {
namespace {

// Turns a missing shop, an empty id and the shop's out_of_range into an empty result, so Start can
// simply skip that package. Other exceptions still pass through.
std::optional<app::ShopPackage> Find(economy::ShopManager* shop, const std::string& id) {
  if (shop == nullptr || id.empty()) return std::nullopt;
  try {
    return shop->GetPackageWithId(id);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// A price of zero or below means there is none to show. Otherwise it is rounded to cents and
// followed by the currency, so 4.999 becomes "5.00" and the currency.
std::string PriceText(economy::ShopManager& shop, const app::ShopPackage& package) {
  const float price = shop.GetCurrentPrice(package);
  if (price <= 0.0f) return "Unavailable";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::round(double(price) * 100.0) / 100.0);
  return std::string(buffer) + " " + shop.GetCurrentCurrency(package);
}

}  // namespace

void FashionOfferPopupController::Inject(di::Injector& in) { in.Arg(_package).Arg(_onClose).Optional(_shopManager); }

void FashionOfferPopupController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = nullptr;
  for (engine::Transform* child : transform().Children())
    if (child->gameObject().Name() == "Panel") panel = &child->gameObject();
  // Without a panel there is nowhere to build, so the popup gets no cards and no buttons.
  if (panel == nullptr) return;
  const std::optional<app::ShopPackage> a = Find(_shopManager, _package.packageAId);
  const std::optional<app::ShopPackage> b = Find(_shopManager, _package.packageBId);
  if (a && b) {
    _discount = &Label(*panel, "Discount", 36, {300, 60}, {0, 130});
    _discount->SetPlainText("-" + std::to_string(app::DoublePurchasablePackage::GetMaxDiscount(*a, *b)) + "%");
  }
  int index = 0;
  for (const std::optional<app::ShopPackage>& package : {a, b}) {
    // The index advances before a missing package is skipped, so the second package is always
    // "Card2" on the right, even when the first has no card.
    const float x = index++ == 0 ? -200.0f : 200.0f;
    if (!package) continue;
    const std::string name = "Card" + std::to_string(index);
    engine::GameObject& card = Child(*panel, name.c_str());
    Place(card, {360, 300}, {x, -60});
    Picture(card, "panel_light");
    int cash = 0;
    for (const app::ShopItem& item : package->Items)
      if (item.ResourceType == app::ResourceType::Cash) cash += item.Count;
    Label(card, "Cash", 40, {320, 80}, {0, 80}).SetText(std::to_string(cash) + " cash");
    gui::Button& buy = PressButton(card, "BuyButton", "button_green", {300, 100}, {0, -80});
    // The shop cannot be null here, since Find returns no package without one.
    Label(buy.gameObject(), "Price", 34, {280, 90}, {}, engine::Color::White()).SetPlainText(PriceText(*_shopManager, *package));
    economy::ShopManager* shop = _shopManager;
    // The listener needs its own copy because the loop's packages are gone by the time the player
    // clicks.
    const app::ShopPackage bought = *package;
    buy.onClick.Add([shop, bought] { shop->Purchase(bought, economy::ShopStateEntity::Null); });
    _buyButtons.push_back(&buy);
  }
}

void FashionOfferPopupController::OnCloseComplete() {
  if (_onClose) _onClose();
}

}  // namespace tilvane::ui
