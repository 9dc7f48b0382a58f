/*
 * Fills four event popups with cards, labels and buttons when they start, and builds nothing when
 * the template has no panel. The chain offer and endless treasure popups then subscribe to their
 * event through Follow and call Refresh once themselves, after which Refresh runs at each state
 * change until OnDestroy unsubscribes. Their button and label vectors are filled together, so one
 * index reaches both widgets of a card. The double-coin and decorative popups set their state
 * once, in Start.
 */
#include "economy/screens/MonetizationEventPopups.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/DecorativeItemsConfig.h"
#include "app/config/EndlessTreasureConfig.h"
#include "app/config/ShopPackage.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/OfferPopupController.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/shop/ShopManager.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::economy {
namespace {

// Looks at direct children only and takes the first one named Panel; null means the template has
// none.
engine::GameObject* PanelOf(engine::Component& popup) {
  for (engine::Transform* child : popup.transform().Children())
    if (child->gameObject().Name() == "Panel") return &child->gameObject();
  return nullptr;
}

const char* CardName(app::ChainOfferCardType type) {
  switch (type) {
    case app::ChainOfferCardType::Bronze: return "Bronze";
    case app::ChainOfferCardType::Silver: return "Silver";
    case app::ChainOfferCardType::Gold: return "Gold";
  }
  return "Card";
}

// Writes only the counts, one per line: items of 100 and 3 give 100 on the first line and 3 on the
// second. An empty package gives an empty string.
std::string Goods(const app::ShopPackage& package) {
  std::string goods;
  for (const app::ShopItem& item : package.Items) goods += (goods.empty() ? "" : "\n") + std::to_string(item.Count);
  return goods;
}

// Gives the fallback in four cases: no localization helper, an empty entry, an empty text, or the
// TextNotFound marker. The null test has to come first because the lookup goes through the
// pointer.
std::string PopupText(const app::LocalizationHelper* localization, const app::TableEntryReference& entry,
                      const std::string& fallback) {
  if (localization == nullptr || entry.IsEmpty()) return fallback;
  std::string text = localization->GetText(entry, app::LocalizedStringTable{ui::LocalizedLabel::PopupsTable});
  return text.empty() || text == app::LocalizationHelper::TextNotFound ? fallback : text;
}

std::string PopupText(const app::LocalizationHelper* localization, const char* key, const char* english) {
  app::TableEntryReference entry;
  entry.key = key;
  return PopupText(localization, entry, english);
}

// A card's store button under `card`, for a button built at run time.
PurchaseButtonController& CardButton(engine::GameObject& card, float width, ShopManager* shop,
                                     const app::LocalizationHelper* localization) {
  using namespace gui::widgets;
  engine::GameObject& buttonRoot = Child(card, "PurchaseButton");
  // The sizes follow from the width: 260 gives a button 220 wide with labels of 200. The Bought
  // and Taken labels use this same size and offset, since Refresh shows either the button or the
  // label; change them together.
  Place(buttonRoot, {width - 40.0f, 90}, {0, -130});
  auto& button = buttonRoot.AddComponent<PurchaseButtonController>();
  button.normalButton = &PressButton(buttonRoot, "Normal", "button_green", {width - 40.0f, 90}, {});
  engine::GameObject& face = button.normalButton->gameObject();
  button.priceText = &Label(face, "Price", 30, {width - 60.0f, 80}, {}, engine::Color::White());
  gui::Text& free = Label(face, "Free", 30, {width - 60.0f, 80}, {}, engine::Color::White());
  free.SetText(PopupText(localization, "offer.free", "Free"));
  button.freeLabel = &free.gameObject();
  gui::Text& unavailable = Label(face, "Unavailable", 26, {width - 60.0f, 80}, {}, engine::Color::White());
  unavailable.SetText(PopupText(localization, "offer.unavailable", "Unavailable"));
  button.unavailableLabel = &unavailable.gameObject();
  button.UseShop(shop);
  return button;
}

}  // namespace

// Call it once per popup: a second call would overwrite the handle, and the first listener could
// no longer be removed. The event has to outlive the popup, because OnDestroy reaches it through
// the stored pointer.
void FollowingEventPopup::Follow(live_events::BaseLiveEventManager& event) {
  _followed = &event;
  _stateChanged = event.OnActivationStateChange.Add([this] { Refresh(); });
}

void FollowingEventPopup::OnDestroy() {
  // The listener holds a bare this pointer, so leaving it in place would let the event call a
  // destroyed popup. When Start returned early, Follow never ran and there is nothing to remove.
  if (_followed && _stateChanged) _followed->OnActivationStateChange.Remove(_stateChanged);
  _stateChanged = 0;
}

void ChainOfferPopupController::Inject(di::Injector& in) {
  in.Optional(_chainOfferManager).Optional(_shopManager).Optional(_shineTiming);
}

void ChainOfferPopupController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = PanelOf(*this);
  const app::ChainOfferCardsPackConfig* pack = _chainOfferManager ? _chainOfferManager->GetChainOfferActivePack() : nullptr;
  // A pack can only come from a chain manager, so past this check the manager is used without
  // another test.
  if (panel == nullptr || pack == nullptr || _shopManager == nullptr) return;
  std::vector<std::vector<ShopShineEffect*>> shines;
  const float width = 260.0f;
  for (std::size_t i = 0; i < pack->cardsConfigs.size(); ++i) {
    const app::ChainOfferCardConfig card = pack->cardsConfigs[i];
    app::ShopPackage package;
    try {
      package = _shopManager->GetPackageWithId(card.shopPackageId);
    } catch (const std::out_of_range&) {
      continue;
    }
    engine::GameObject& cardObject = Child(*panel, CardName(card.cardType));
    Place(cardObject, {width - 10.0f, 380}, {(static_cast<float>(i) - 1.0f) * width, 0});
    Picture(cardObject, "panel_light");
    Label(cardObject, "Goods", 32, {width - 30.0f, 180}, {0, 60}).SetPlainText(Goods(package));
    PurchaseButtonController& button = CardButton(cardObject, width, _shopManager, nullptr);
    ChainOfferManager* chain = _chainOfferManager;
    // Captures the manager pointer and a copy of the card, not the popup or a reference into the
    // pack, so a click does not depend on this loop's locals or on the pack staying in place.
    button.Setup(package, [chain, card] { chain->PurchaseCard(card); });
    _buttons.push_back(&button);
    engine::GameObject& bought = Child(cardObject, "Bought");
    Place(bought, {width - 40.0f, 90}, {0, -130});
    Label(bought, "Text", 32, {width - 40.0f, 80}, {}).SetText("Bought");
    _bought.push_back(&bought);
    shines.push_back({&AddShine(cardObject, width - 10.0f)});
  }
  Follow(*_chainOfferManager);
  // The listener only hears of later changes; this call sets the cards to the chain's present
  // state.
  Refresh();
  if (_shineTiming != nullptr && !shines.empty()) _shineTiming->SetupShineTimings(gameObject(), shines);
}

void ChainOfferPopupController::Refresh() {
  const app::ChainOfferCardsPackConfig* pack = _chainOfferManager ? _chainOfferManager->GetChainOfferActivePack() : nullptr;
  if (pack == nullptr) return;
  // Stops at the shorter of the two lists, so neither is read past its end. _bought grows together
  // with _buttons and needs no bound of its own.
  for (std::size_t i = 0; i < _buttons.size() && i < pack->cardsConfigs.size(); ++i) {
    const app::ChainOfferCardConfig& card = pack->cardsConfigs[i];
    const bool bought = _chainOfferManager->IsCardPurchased(card);
    _buttons[i]->gameObject().SetActive(!bought);
    _bought[i]->SetActive(bought);
    _buttons[i]->SetIntractable(_chainOfferManager->CanPurchaseCard(card));
  }
}

void DoubleCoinPopUpController::Inject(di::Injector& in) { in.Optional(_doubleCoinManager); }

void DoubleCoinPopUpController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = PanelOf(*this);
  if (panel == nullptr) return;
  const int coefficient = _doubleCoinManager ? _doubleCoinManager->GetDoubleCoinCoefficient() : 2;
  Label(*panel, "Description", 40, {760, 200}, {0, 60})
      .SetText("Take the coupon: coin packs give " + std::to_string(coefficient) + " times their coins when the event ends!");
  _couponButton = &PressButton(*panel, "CouponButton", "button_green", {380, 120}, {0, -160});
  Label(_couponButton->gameObject(), "Text", 40, {360, 110}, {}, engine::Color::White()).SetText("Take the coupon");
  // Decided once, as this popup does not follow its event; OnCouponClick therefore asks again
  // whether the event is running.
  _couponButton->gameObject().SetActive(_doubleCoinManager != nullptr && _doubleCoinManager->IsEventActive() &&
                                       !_doubleCoinManager->IsCouponInUse());
  const engine::Ref<DoubleCoinPopUpController> self(this);
  _couponButton->onClick.Add([self] {
    if (auto* popup = self.Get()) popup->OnCouponClick();
  });
}

void DoubleCoinPopUpController::OnCouponClick() {
  // If the event ended while the popup was open, the tap neither takes the coupon nor closes the
  // popup.
  if (_doubleCoinManager == nullptr || !_doubleCoinManager->IsEventActive()) return;
  _doubleCoinManager->SetCouponInUse(true);
  ClosePopup();
}

void EndlessTreasureController::Inject(di::Injector& in) {
  in.Optional(_endlessTreasureManager).Optional(_shopManager).Optional(_shineTiming).Optional(_localization).Optional(
      _messages);
}

void EndlessTreasureController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = PanelOf(*this);
  if (panel == nullptr || _endlessTreasureManager == nullptr || _shopManager == nullptr) return;
  // As many places as the largest pack has cards.
  const std::size_t places = _endlessTreasureManager->GetMostCardsInAPack();
  const float width = 260.0f;
  const std::string taken = PopupText(_localization, "endlessTreasure.taken", "Taken");
  std::vector<std::vector<ShopShineEffect*>> shines;
  // Builds every place once; Refresh later only refills, shows or hides them, so a switch to a
  // longer pack needs no new widgets. Refresh uses one index for all four vectors, so each pass
  // must add to every one of them.
  for (std::size_t i = 0; i < places; ++i) {
    engine::GameObject& card = Child(*panel, ("Card" + std::to_string(i + 1)).c_str());
    // Centres the row whatever the number of places: with 4 the factor runs from -1.5 to 1.5, and
    // the cards land at -390, -130, 130 and 390.
    Place(card, {width - 10.0f, 380}, {(static_cast<float>(i) - (static_cast<float>(places) - 1.0f) / 2.0f) * width, -40});
    Picture(card, "panel_light");
    _goods.push_back(&Label(card, "Goods", 32, {width - 30.0f, 180}, {0, 60}));
    _buttons.push_back(&CardButton(card, width, _shopManager, _localization));
    engine::GameObject& takenLabel = Child(card, "Taken");
    Place(takenLabel, {width - 40.0f, 90}, {0, -130});
    Label(takenLabel, "Text", 32, {width - 40.0f, 80}, {}).SetText(taken);
    _taken.push_back(&takenLabel);
    _cards.push_back(&card);
    shines.push_back({&AddShine(card, width - 10.0f)});
  }
  Follow(*_endlessTreasureManager);
  Refresh();
  if (_shineTiming != nullptr && !shines.empty()) _shineTiming->SetupShineTimings(gameObject(), shines);
}

void EndlessTreasureController::Refresh() {
  const app::EndlessTreasurePack* pack = _endlessTreasureManager ? _endlessTreasureManager->GetCurrentPack() : nullptr;
  const int next = _endlessTreasureManager ? _endlessTreasureManager->GetNextCardIndex() : 0;
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    // False for every place when there is no current pack, and for places beyond its cards: with 5
    // places and a pack of 3, indexes 3 and 4 are hidden.
    const bool shown = pack != nullptr && i < pack->endlessTreasureShopPacks.size();
    app::ShopPackage package;
    if (shown) {
      try {
        package = _shopManager->GetPackageWithId(pack->endlessTreasureShopPacks[i].shopPackageId);
      } catch (const std::out_of_range&) {
        package = {};
      }
    }
    // A card whose package the shop lacks is not shown (the manager refuses it and says why).
    _cards[i]->SetActive(shown && !package.UniqueId.empty());
    if (!_cards[i]->ActiveSelf()) continue;
    const app::EndlessTreasureShopPack& card = pack->endlessTreasureShopPacks[i];
    _goods[i]->SetPlainText(Goods(package));
    const int index = static_cast<int>(i);
    const engine::Ref<EndlessTreasureController> self(this);
    // Set up again at each refresh, because the same place may now hold another pack's card. The
    // action goes through a Ref and tests it, so a click after the popup is gone does nothing.
    _buttons[i]->Setup(package, [self, index] {
      if (auto* popup = self.Get()) popup->OnCardClick(index);
    }, card.isPackFree);
    // With next at 2, cards 0 and 1 show the label instead of the button, card 2 is the one to
    // take, and card 3 keeps a button that leads to the message in OnCardClick.
    const bool isTaken = index < next;
    _taken[i]->SetActive(isTaken);
    _buttons[i]->gameObject().SetActive(!isTaken);
    // A later card can be tapped too: it says to take the first card.
    _buttons[i]->SetIntractable(_endlessTreasureManager->IsEventActive() && index >= next);
  }
}

void EndlessTreasureController::OnCardClick(int index) {
  if (_endlessTreasureManager == nullptr) return;
  // The manager is asked at the tap itself, as its state may have moved since the last Refresh. A
  // card that is next but refused, or one already taken, matches neither branch, and the tap has
  // no effect.
  if (_endlessTreasureManager->CanTakeCard(index)) {
    _endlessTreasureManager->TakeCard(index);
  } else if (index > _endlessTreasureManager->GetNextCardIndex()) {
    ++_laterCardTaps;
    if (_messages) _messages->Show(ui::UIMessage::ShowBuyTheFirstItemEndlessTreasure, nullptr);
  }
}

void DecorativeItemsOfferPopupController::Inject(di::Injector& in) {
  in.Optional(_decorativeItemsOfferManager).Optional(_shopManager).Optional(_config).Optional(_localization);
}

void DecorativeItemsOfferPopupController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = PanelOf(*this);
  if (panel == nullptr || _config == nullptr) return;
  const float width = 260.0f;
  const std::size_t count = _config->packs.size();
  for (std::size_t i = 0; i < count; ++i) {
    const app::DecorativeItemsPack& pack = _config->packs[i];
    engine::GameObject& card = Child(*panel, ("Pack" + std::to_string(i + 1)).c_str());
    Place(card, {width - 10.0f, 240}, {(static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f) * width, 20});
    Picture(card, "panel_light");
    engine::GameObject& picture = Child(card, "Picture");
    Place(picture, {160, 140}, {0, 30});
    Picture(picture, pack.cardImage).preserveAspect = true;
    // The pack's own name is the last resort: a localized text wins, then the configured default,
    // then the name.
    const std::string fallback = pack.localizedName.defaultValue.empty() ? pack.name : pack.localizedName.defaultValue;
    gui::Text& name = Label(card, "Name", 30, {width - 30.0f, 60}, {0, -80});
    name.SetText(PopupText(_localization, pack.localizedName.tableEntryReference, fallback));
    _packNames.push_back(&name);
  }
  const app::PurchasablePackage* segment =
      _decorativeItemsOfferManager ? _decorativeItemsOfferManager->GetSegmentPackage() : nullptr;
  // The pictures and names are already in place here and do not need the shop. Each early return
  // from this point leaves _button null, which Button() passes on to its callers.
  if (segment == nullptr || _shopManager == nullptr) return;
  app::ShopPackage package;
  try {
    package = _shopManager->GetPackageWithId(segment->packageId);
  } catch (const std::out_of_range&) {
    return;
  }
  engine::GameObject& buy = Child(*panel, "Buy");
  Place(buy, {400, 240}, {0, -120});
  _button = &CardButton(buy, 400, _shopManager, _localization);
  DecorativeItemsOfferManager* manager = _decorativeItemsOfferManager;
  _button->Setup(package, [manager] { manager->Purchase(); });
  _button->SetIntractable(manager->IsEventActive());
}

}  // namespace tilvane::economy
