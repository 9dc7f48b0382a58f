/*
 * Shows the first running offer among the popup's candidates: one card per shop package with
 * goods, discount badge, purchase button and shine, and a countdown below them. Start picks the
 * offer, subscribes to offer changes and calls Build; Update then rewrites the countdown when the
 * second changes. The offer is picked only once, and the popup closes when that offer stops
 * running. AddShine and FormatTimeLeft also serve other offer screens.
 */
#include "economy/screens/OfferPopupController.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "app/services/DateTime.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/DiscountBadgeController.h"
#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::economy {
namespace {

// Four booster types share one word, and a type not listed reads as power-ups, so a new resource
// type needs its own case to get another name.
const char* GoodsName(app::ResourceType type) {
  switch (type) {
    case app::ResourceType::Coin: return "coins";
    case app::ResourceType::Star: return "stars";
    case app::ResourceType::InfiniteLife: return "min. of lives";
    case app::ResourceType::Life: return "lives";
    case app::ResourceType::Cash: return "cash";
    case app::ResourceType::HammerBooster:
    case app::ResourceType::HandBooster:
    case app::ResourceType::LineBlastBooster:
    case app::ResourceType::ExtraMoveBooster: return "boosters";
    default: return "power-ups";
  }
}

// A package with 100 Coin and 2 HammerBooster reads 100 coins, then 2 boosters on the next line.
// Items are not merged, so two kinds of booster give two lines.
std::string Goods(const app::ShopPackage& package) {
  std::string text;
  for (const app::ShopItem& item : package.Items) {
    if (!text.empty()) text += "\n";
    text += std::to_string(item.Count) + " " + GoodsName(item.ResourceType);
  }
  return text;
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(core::Clock::Current().UtcNow().time_since_epoch()).count();
}

}  // namespace

ShopShineEffect& AddShine(engine::GameObject& card, float width) {
  using namespace gui::widgets;
  engine::GameObject& strip = Child(card, "Shine");
  auto& rect = Place(strip, {60, 340});
  Picture(strip, "white", engine::Color{1, 1, 1, 0.35f});
  // The strip starts hidden. The effect is added to the card rather than to the strip, and reaches
  // the strip through its pointer.
  strip.SetActive(false);
  auto& shine = card.AddComponent<ShopShineEffect>();
  shine.strip = &rect;
  shine.sweepWidth = width;
  return shine;
}

// Negative input counts as 0, so a passed deadline reads 00:00:00. Hours do not wrap into days:
// 90061 seconds give 25:01:01.
std::string FormatTimeLeft(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buffer;
}

void OfferPopupController::Inject(di::Injector& in) {
  in.Optional(_offerManager).Optional(_shopManager).Optional(_shineTiming);
}

void OfferPopupController::Start() {
  if (_offerManager == nullptr) return;
  // The order of _candidates decides when several offers run at once: the first active one is
  // shown and the search stops.
  for (app::OfferType type : _candidates)
    if (_offerManager->IsOfferActive(type)) {
      _shown = type;
      break;
    }
  _offersChanged = _offerManager->OnActiveOffersChange.Add([this] { OnOffersChanged(); });
  Build();
}

void OfferPopupController::OnDestroy() {
  // The listener captures this, so it has to be removed before the popup is gone. Without a
  // manager Start never subscribed.
  if (_offerManager && _offersChanged) _offerManager->OnActiveOffersChange.Remove(_offersChanged);
  _offersChanged = 0;
}

void OfferPopupController::OnOffersChanged() {
  // A change that leaves the shown offer running is ignored, even if other offers came or went.
  if (_shown != app::OfferType::None && !_offerManager->IsOfferActive(_shown)) ClosePopup();
}

void OfferPopupController::Build() {
  using namespace gui::widgets;
  engine::GameObject* panel = nullptr;
  for (engine::Transform* child : transform().Children())
    if (child->gameObject().Name() == "Panel") panel = &child->gameObject();
  // Returning here leaves no timer label, and Update does nothing without one.
  if (panel == nullptr || _shown == app::OfferType::None) return;
  const std::string title = _offerManager->GetActiveOfferTitle(_shown, app::UIPlacement::None);
  if (!title.empty())
    for (engine::Transform* child : panel->transform().Children())
      if (child->gameObject().Name() == "Title")
        if (auto* text = child->gameObject().GetComponent<gui::Text>()) text->SetPlainText(title);

  const std::vector<app::ShopPackage> packages = _offerManager->GetActiveOfferShopPackages(_shown);
  engine::GameObject& cards = Child(*panel, "Cards");
  Place(cards, {820, 380}, {0, 10});
  // Shares 800 units among the cards: two packages give 400 each, with centres at -200 and 200.
  // The empty case is kept apart to avoid dividing by zero.
  const float width = packages.empty() ? 0.0f : 800.0f / static_cast<float>(packages.size());
  for (std::size_t i = 0; i < packages.size(); ++i) {
    const app::ShopPackage package = packages[i];
    const std::string name = "Card" + std::to_string(i);
    engine::GameObject& card = Child(cards, name.c_str());
    Place(card, {width - 20.0f, 360}, {-400.0f + width * (static_cast<float>(i) + 0.5f), 0});
    Picture(card, "panel_light");
    Label(card, "Goods", 34, {width - 40.0f, 200}, {0, 60}).SetPlainText(Goods(package));
    engine::GameObject& badge = Child(card, "DiscountBadge");
    // Lines the badge up with the card's right edge: at a width of 400 its centre is at 130, and
    // half of its 120 reaches 190, which is half of the 380-wide card.
    Place(badge, {120, 60}, {width / 2 - 70.0f, 150});
    auto& discount = badge.AddComponent<DiscountBadgeController>();
    discount.discountText = &Label(badge, "Text", 30, {120, 60}, {});
    discount.Setup(package.HasDiscount ? package.DiscountPercentage : 0);

    engine::GameObject& buttonRoot = Child(card, "PurchaseButton");
    Place(buttonRoot, {width - 60.0f, 90}, {0, -120});
    auto& button = buttonRoot.AddComponent<PurchaseButtonController>();
    button.normalButton = &PressButton(buttonRoot, "Normal", "button_green", {width - 60.0f, 90}, {});
    button.priceText = &Label(button.normalButton->gameObject(), "Price", 34, {width - 80.0f, 80}, {}, engine::Color::White());
    button.discountButton = &PressButton(buttonRoot, "Discount", "button_green", {width - 60.0f, 90}, {});
    button.discountCurrentPriceText =
        &Label(button.discountButton->gameObject(), "Current", 32, {width - 80.0f, 40}, {0, -18}, engine::Color::White());
    button.discountOriginalPriceText =
        &Label(button.discountButton->gameObject(), "Original", 24, {width - 80.0f, 30}, {0, 22}, engine::Color::White());
    engine::GameObject& freeLabel = Child(buttonRoot, "Free");
    Place(freeLabel, {width - 60.0f, 90});
    Label(freeLabel, "Text", 34, {width - 80.0f, 80}, {}, engine::Color::White()).SetText("Free");
    button.freeLabel = &freeLabel;
    engine::GameObject& unavailable = Child(buttonRoot, "Unavailable");
    Place(unavailable, {width - 60.0f, 90});
    Label(unavailable, "Text", 28, {width - 80.0f, 80}, {}).SetText("Unavailable");
    button.unavailableLabel = &unavailable;
    button.UseShop(_shopManager);
    ShopManager* shop = _shopManager;
    // Captures its own copy of the package, since the packages vector is local to Build and gone
    // by the time of a click. Without a shop the click does nothing.
    button.Setup(package, [shop, package] {
      if (shop) shop->Purchase(package, ShopStateEntity::Null);
    });
    _buttons.push_back(&button);
    _shines.push_back({&AddShine(card, width - 20.0f)});
  }
  _timer = &Label(*panel, "Timer", 34, {600, 60}, {0, -230});
  if (_shineTiming != nullptr && !_shines.empty()) _shineTiming->SetupShineTimings(gameObject(), _shines);
  // Fills the countdown at once instead of leaving it blank until the next update.
  Update();
}

void OfferPopupController::Update() {
  if (_timer == nullptr || _offerManager == nullptr) return;
  const std::int64_t now = NowSeconds();
  if (now == _lastShownSeconds) return;
  _lastShownSeconds = now;
  const auto deadline = _offerManager->GetActiveOfferDeadline(_shown);
  const std::int64_t left = deadline ? static_cast<std::int64_t>(std::llround(deadline->ToUnixSeconds())) - now : 0;
  _timer->SetPlainText(FormatTimeLeft(left));
}

}  // namespace tilvane::economy
