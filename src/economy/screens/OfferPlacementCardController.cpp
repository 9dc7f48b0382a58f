/*
 * Shows one running offer as a small card with its title, time left and a button that opens its
 * popup. The registered template builds the widgets and stores the offer type, placement and
 * widget pointers on the component; Start then fills in the title, connects the button and calls
 * Update. From then on Update does its work at most once a second and deactivates the card when
 * the offer has stopped.
 */
#include "economy/screens/OfferPlacementCardController.h"

#include <cmath>

#include "app/services/DateTime.h"
#include "economy/offers/IOfferPresenter.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/OfferPopupController.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/UIPlacementElement.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::economy {
namespace {

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(core::Clock::Current().UtcNow().time_since_epoch()).count();
}

}  // namespace

void OfferPlacementCardController::Inject(di::Injector& in) {
  in.Optional(_offerManager).Optional(_relay).Optional(_uiEventManager);
}

void OfferPlacementCardController::Start() {
  if (titleText != nullptr && _offerManager != nullptr) {
    const std::string title = _offerManager->GetActiveOfferTitle(offerType, placement);
    // An empty title leaves the text the template put there.
    if (!title.empty()) titleText->SetText(title);
  }
  if (_uiEventManager != nullptr && button != nullptr)
    _uiEventManager->SetButtonListener(button, [this] { OnButtonClick(); }, true, 0.5f);
  Update();
}

void OfferPlacementCardController::Update() {
  const std::int64_t now = NowSeconds();
  // The first call gets through because the stored second starts at -1. Later calls within the
  // same second stop here, so an ended offer is noticed when the second changes.
  if (now == _lastShownSeconds) return;
  _lastShownSeconds = now;
  if (_offerManager == nullptr || !_offerManager->IsOfferActive(offerType)) {
    gameObject().SetActive(false);
    return;
  }
  const auto deadline = _offerManager->GetActiveOfferDeadline(offerType);
  // Rounds the deadline to a whole second: 1000.6 becomes 1001, which at 990 leaves 11. No
  // deadline counts as 0 left.
  const std::int64_t left = deadline ? static_cast<std::int64_t>(std::llround(deadline->ToUnixSeconds())) - now : 0;
  if (timerText != nullptr) timerText->SetPlainText(FormatTimeLeft(left));
}

bool OfferPlacementCardController::OnButtonClick() {
  // The card can stay visible for part of a second after its offer ends, so the manager is asked
  // again at the click.
  if (_offerManager == nullptr || _relay == nullptr || !_offerManager->IsOfferActive(offerType)) return false;
  return _relay->ShowOfferPopup(offerType);
}

void RegisterOfferPlacementCardTemplate(const std::string& path, app::OfferType type, app::UIPlacement placement) {
  // The builder runs later than this call, for a card made from the template, so type and
  // placement are captured by value.
  engine::Resources::RegisterTemplate(path, [type, placement](engine::GameObject& root) {
    using namespace gui::widgets;
    Place(root, {260, 190});
    root.AddComponent<ui::UIPlacementElement>();
    auto& card = root.AddComponent<OfferPlacementCardController>();
    card.offerType = type;
    card.placement = placement;
    Picture(root, "panel_light");
    engine::GameObject& icon = Child(root, "Icon");
    Place(icon, {90, 90}, {-70, 20});
    Picture(icon, type == app::OfferType::Double || type == app::OfferType::DecorativeDoubleOffer ? "icon_coin" : "pass_chest")
        .preserveAspect = true;
    card.titleText = &Label(root, "Title", 26, {150, 70}, {50, 40});
    card.titleText->SetText("Special offer");
    card.timerText = &Label(root, "Timer", 24, {150, 40}, {50, -10});
    card.button = &PressButton(root, "Button", "button_green", {200, 56}, {0, -60});
    gui::Text& open = Label(card.button->gameObject(), "Text", 28, {190, 50}, {}, engine::Color::White());
    open.SetText("Open");
    ui::LocalizedLabel::Attach(open, "offer.show");
  });
}

}  // namespace tilvane::economy
