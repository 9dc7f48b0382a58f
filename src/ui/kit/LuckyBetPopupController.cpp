/*
 * Fills the template's panel with the bet's description, button and notice, then passes taps on
 * the button to the bet manager. Injection has to come before Start, because Start reads the
 * config, the manager and the closable flag to choose the texts and hide the close button. The
 * texts are written once there, so a price or free state that changes later is not shown.
 */
#include "ui/kit/LuckyBetPopupController.h"

#include <string>

#include "app/config/LuckyBetConfig.h"
#include "economy/offers/LuckyBetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::ui {

void LuckyBetPopupController::Inject(di::Injector& in) {
  in.Arg(_isClosable).Arg(_onClose).Optional(_luckyBetManager).Optional(_config);
}

void LuckyBetPopupController::Start() {
  using namespace gui::widgets;
  engine::GameObject* panel = nullptr;
  for (engine::Transform* child : transform().Children())
    if (child->gameObject().Name() == "Panel") panel = &child->gameObject();
  if (panel == nullptr) return;
  if (!_isClosable)
    for (engine::Transform* child : panel->transform().Children())
      if (child->gameObject().Name() == "CloseButton") child->gameObject().SetActive(false);
  // Without a config the texts fall back to a multiplier of 2 and a price of 0, and without a
  // manager the bet counts as not free.
  const int coefficient = _config ? _config->betCoefficient : 2;
  const int price = _config ? _config->coinPriceCount : 0;
  const bool free = _luckyBetManager && _luckyBetManager->IsFree();
  Label(*panel, "Description", 40, {760, 180}, {0, 60})
      .SetText("Win your next level and its rewards are multiplied by " + std::to_string(coefficient) + "!");
  _betButton = &PressButton(*panel, "BetButton", "button_green", {380, 120}, {0, -150});
  Label(_betButton->gameObject(), "Text", 40, {360, 110}, {}, engine::Color::White())
      .SetText(free ? std::string("Bet for free") : "Bet " + std::to_string(price) + " coins");
  _notice = &Label(*panel, "Notice", 32, {760, 60}, {0, -250});
  // The click handler holds a Ref rather than a bare this, so a tap arriving after the popup is
  // gone does nothing.
  const engine::Ref<LuckyBetPopupController> self(this);
  _betButton->onClick.Add([self] {
    if (LuckyBetPopupController* popup = self.Get()) popup->OnBetClick();
  });
}

void LuckyBetPopupController::OnBetClick() {
  if (_luckyBetManager == nullptr) return;
  if (_luckyBetManager->PlaceBet()) {
    ClosePopup();
    return;
  }
  if (_notice) _notice->SetText("Not enough coins for the bet.");
}

void LuckyBetPopupController::OnCloseComplete() {
  if (_onClose) _onClose();
}

}  // namespace tilvane::ui
