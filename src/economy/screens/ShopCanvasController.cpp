/*
 * Builds the shop page's cards from the shop manager's packages and decides which of them are
 * visible. Inject fetches the services, wires the close and expand buttons, makes the cards
 * through Refresh and then applies the remembered expanded state. Refresh and SetExpanded both end
 * in ShowCards, which sets visibility and then positions, so the layout always matches what is
 * shown. A tap on a card goes by package id through Buy to the shop manager. With no shop manager
 * the page stays without cards, but its two buttons still work.
 */
#include "economy/screens/ShopCanvasController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/config/ShopPackage.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::economy {
namespace {

using namespace gui::widgets;
using engine::Color;

// A full row takes 3 * 300 + 2 * 20 = 940 units, which fits the 960 wide pack areas of the
// template. A change to the width, the gap or the row count has to keep within that.
constexpr float CardWidth = 300.0f;
constexpr float CardHeight = 380.0f;
constexpr float CardGap = 20.0f;
constexpr int CardsPerRow = 3;

// Lays out the shown cards of one group in rows of CardsPerRow from the group's top row down, each row
// centred on its own cards, so a short last row and the collapsed row sit in the middle of the panel.
void LayOutRows(const std::vector<ShopCanvasController::Card>& cards) {
  std::vector<engine::GameObject*> shown;
  // Hidden cards are left out before the counting, so they take no slot and leave no gap in a row.
  for (const ShopCanvasController::Card& card : cards)
    if (card.root != nullptr && card.root->ActiveSelf()) shown.push_back(card.root);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::size_t row = i / CardsPerRow;
    const std::size_t inRow = std::min<std::size_t>(CardsPerRow, shown.size() - row * CardsPerRow);
    // Columns are counted from the row's middle. With five cards shown, the fourth (i = 3) is in
    // row 1 with inRow = 2, so its column is 0 - 0.5 = -0.5: x = -160 and y = -400. The fifth gets
    // +0.5 and x = 160.
    const float column = static_cast<float>(i % CardsPerRow) - (static_cast<float>(inRow) - 1.0f) / 2.0f;
    if (auto* rect = shown[i]->GetComponent<gui::RectTransform>())
      rect->anchoredPosition = {column * (CardWidth + CardGap), -static_cast<float>(row) * (CardHeight + CardGap)};
  }
}

// Adds up every Coin item, since a package may list several; a package without coins gives 0, and
// its card then shows "0".
int CoinsOf(const app::ShopPackage& package) {
  int coins = 0;
  for (const app::ShopItem& item : package.Items)
    if (item.ResourceType == app::ResourceType::Coin) coins += item.Count;
  return coins;
}

}  // namespace

void ShopCanvasController::Inject(di::Injector& in) {
  // The services come first because Refresh below reads _shopManager at once; each is optional, so
  // later uses check for null.
  in.Optional(_shopManager).Optional(_shopStateManager).Optional(_shopData);
  if (closeButton) closeButton->onClick.Add([this] {
    if (_shopStateManager) _shopStateManager->CloseShop();
  });
  if (expandButton) expandButton->onClick.Add([this] { SetExpanded(true); });
  Refresh();
  // Runs after Refresh so that the cards exist when the remembered state is applied. Without shop
  // data the page starts collapsed.
  SetExpanded(_shopData != nullptr && _shopData->IsShopPageExpanded);
}

std::string ShopCanvasController::PriceText(const app::ShopPackage& package) const {
  // A store price of 0 or less counts as none; the text then falls back to the package's own whole
  // number, with no currency. The currency is asked for only inside the branch where _shopManager
  // is known to be set.
  const float storePrice = _shopManager ? _shopManager->GetCurrentPrice(package) : 0.0f;
  if (storePrice > 0.0f) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f %s", static_cast<double>(storePrice), _shopManager->GetCurrentCurrency(package).c_str());
    return text;
  }
  return std::to_string(package.HasDiscount ? package.DiscountedPrice : package.Price);
}

ShopCanvasController::Card ShopCanvasController::MakeCard(engine::Transform& parent, const app::ShopPackage& package,
                                                          bool isBundle) {
  Card card;
  card.packageId = package.UniqueId;
  const std::string name = (isBundle ? "Bundle_" : "Coin_") + package.UniqueId;
  engine::GameObject& root = Child(parent.gameObject(), name.c_str());
  Place(root, {CardWidth, CardHeight});
  Picture(root, isBundle ? "panel" : "panel_light");
  card.root = &root;
  // Light letters on the dark bundle cards, dark ones on the light coin cards.
  const Color ink = isBundle ? Color::White() : Color{0.55f, 0.08f, 0.08f, 1.0f};
  card.amountText = &Label(root, "Amount", 40, {CardWidth - 20, 60}, {0, 120}, isBundle ? Color::White() : Ink);
  card.amountText->SetText(std::to_string(CoinsOf(package)));
  engine::GameObject& icon = Child(root, "Icon");
  Place(icon, {120, 120}, {0, 20});
  Picture(icon, "icon_coin").preserveAspect = true;
  if (package.HasDiscount && package.DiscountPercentage > 0) {
    Label(root, "Discount", 28, {120, 40}, {100, 160}, ink).SetText("-" + std::to_string(package.DiscountPercentage) + "%");
  }
  card.buyButton = &PressButton(root, "BuyButton", "button_green", {240, 90}, {0, -130});
  card.priceText = &Label(card.buyButton->gameObject(), "Price", 34, {230, 80}, {}, Color::White());
  card.priceText->SetText(PriceText(package));
  // The tap comes long after this call, when `package` may be gone, so the handler keeps its own
  // copy of the id and Buy looks the package up afresh.
  const std::string id = package.UniqueId;
  card.buyButton->onClick.Add([this, id] { Buy(id); });
  engine::GameObject& shine = Child(root, "Shine");
  Place(shine, {CardWidth, CardHeight});
  card.shine = &shine.AddComponent<ShopShineEffect>();
  // The strip starts hidden and the shine shows it only while a sweep runs; sweepWidth is set to
  // the card's width so the strip travels from one edge to the other.
  engine::GameObject& strip = Hidden(Child(shine, "Strip"));
  card.shine->strip = &Place(strip, {60, CardHeight});
  Picture(strip, "white", Color{1, 1, 1, 0.35f});
  card.shine->sweepWidth = CardWidth;
  return card;
}

// Destroys the old cards before making new ones, so calling it again leaves no doubles. Card
// pointers taken earlier, including those from ShineGroups, must be fetched again afterwards.
void ShopCanvasController::Refresh() {
  for (auto* cards : {&_coinCards, &_bundleCards}) {
    for (Card& card : *cards)
      if (card.root) engine::Destroy(*card.root);
    cards->clear();
  }
  if (_shopManager == nullptr) return;
  const auto coins = _shopManager->GetPackagesOfType(app::PackageType::Coin);
  const auto bundles = _shopManager->GetPackagesOfType(app::PackageType::Bundle);
  if (coinPacksParent)
    for (std::size_t i = 0; i < coins.size(); ++i)
      _coinCards.push_back(MakeCard(*coinPacksParent, coins[i], false));
  if (bundlePacksParent)
    for (std::size_t i = 0; i < bundles.size(); ++i)
      _bundleCards.push_back(MakeCard(*bundlePacksParent, bundles[i], true));
  _made = true;
  ShowCards();
}

void ShopCanvasController::SetExpanded(bool expanded) {
  _expanded = expanded;
  // Stored in the shared shop data, which Inject reads, so the next canvas opens in the same state
  // unless something else changes it.
  if (_shopData) _shopData->IsShopPageExpanded = expanded;
  ShowCards();
}

void ShopCanvasController::ShowCards() {
  // Visibility has to be settled before LayOutRows, which skips inactive cards. Collapsed, coin
  // cards 0 to 2 stay active; bundles are hidden through their parent, so their cards stay active
  // themselves and still get positions.
  for (std::size_t i = 0; i < _coinCards.size(); ++i)
    if (_coinCards[i].root) _coinCards[i].root->SetActive(_expanded || static_cast<int>(i) < CollapsedCoinPacks);
  if (bundlePacksParent) bundlePacksParent->gameObject().SetActive(_expanded);
  if (expandButton) expandButton->gameObject().SetActive(!_expanded);
  LayOutRows(_coinCards);
  LayOutRows(_bundleCards);
}

std::vector<std::vector<ShopShineEffect*>> ShopCanvasController::ShineGroups() const {
  std::vector<std::vector<ShopShineEffect*>> groups;
  for (const auto* cards : {&_bundleCards, &_coinCards}) {
    std::vector<ShopShineEffect*> group;
    for (const Card& card : *cards)
      if (card.shine) group.push_back(card.shine);
    // An empty group is dropped, so the first group holds coin shines when there are no bundles.
    // Shines of cards hidden by the collapsed state are included.
    if (!group.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

bool ShopCanvasController::Buy(const std::string& packageId) {
  if (_shopManager == nullptr) return false;
  try {
    return _shopManager->Purchase(packageId, ShopStateEntity::Default);
  } catch (const std::out_of_range&) {
    return false;  // the package left the catalogue since the card was made
  }
}

}  // namespace tilvane::economy
