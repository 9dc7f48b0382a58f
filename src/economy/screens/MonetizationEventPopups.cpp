#include "economy/screens/MonetizationEventPopups.h"

#include <string>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/ShopPackage.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/OfferPopupController.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::economy {
namespace {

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

}  // namespace

void ChainOfferPopupController::Inject(di::Injector& in) {
  in.Optional(_chainOfferManager).Optional(_shopManager).Optional(_shineTiming);
}

void ChainOfferPopupController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = PanelOf(*this);
  const app::ChainOfferCardsPackConfig* pack = _chainOfferManager ? _chainOfferManager->GetChainOfferActivePack() : nullptr;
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
    std::string goods;
    for (const app::ShopItem& item : package.Items) goods += (goods.empty() ? "" : "\n") + std::to_string(item.Count);
    Label(cardObject, "Goods", 32, {width - 30.0f, 180}, {0, 60}).SetPlainText(goods);
    engine::GameObject& buttonRoot = Child(cardObject, "PurchaseButton");
    Place(buttonRoot, {width - 40.0f, 90}, {0, -130});
    auto& button = buttonRoot.AddComponent<PurchaseButtonController>();
    button.normalButton = &PressButton(buttonRoot, "Normal", "button_green", {width - 40.0f, 90}, {});
    button.priceText = &Label(button.normalButton->gameObject(), "Price", 30, {width - 60.0f, 80}, {}, engine::Color::White());
    button.UseShop(_shopManager);
    ChainOfferManager* chain = _chainOfferManager;
    button.Setup(package, [chain, card] { chain->PurchaseCard(card); });
    _buttons.push_back(&button);
    engine::GameObject& bought = Child(cardObject, "Bought");
    Place(bought, {width - 40.0f, 90}, {0, -130});
    Label(bought, "Text", 32, {width - 40.0f, 80}, {}).SetText("Bought");
    _bought.push_back(&bought);
    shines.push_back({&AddShine(cardObject, width - 10.0f)});
  }
  _stateChanged = _chainOfferManager->OnActivationStateChange.Add([this] { Refresh(); });
  Refresh();
  if (_shineTiming != nullptr && !shines.empty()) _shineTiming->SetupShineTimings(gameObject(), shines);
}

void ChainOfferPopupController::OnDestroy() {
  if (_chainOfferManager && _stateChanged) _chainOfferManager->OnActivationStateChange.Remove(_stateChanged);
  _stateChanged = 0;
}

void ChainOfferPopupController::Refresh() {
  const app::ChainOfferCardsPackConfig* pack = _chainOfferManager ? _chainOfferManager->GetChainOfferActivePack() : nullptr;
  if (pack == nullptr) return;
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
  _couponButton->gameObject().SetActive(_doubleCoinManager != nullptr && _doubleCoinManager->IsEventActive() &&
                                       !_doubleCoinManager->IsCouponInUse());
  const engine::Ref<DoubleCoinPopUpController> self(this);
  _couponButton->onClick.Add([self] {
    if (auto* popup = self.Get()) popup->OnCouponClick();
  });
}

void DoubleCoinPopUpController::OnCouponClick() {
  if (_doubleCoinManager == nullptr || !_doubleCoinManager->IsEventActive()) return;
  _doubleCoinManager->SetCouponInUse(true);
  ClosePopup();
}

}  // namespace tilvane::economy
