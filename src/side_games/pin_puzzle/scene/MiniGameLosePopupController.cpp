/*
 * Builds the lose popup's template and decides what leaving the popup does. Either button raises a
 * flag before the popup closes, and OnClose reads that flag to tell a button press from any other
 * way of closing.
 */
#include "side_games/pin_puzzle/scene/MiniGameLosePopupController.h"

#include "level_scene/MiniGameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "side_games/pin_puzzle/LevelLoader.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games::pin_puzzle {

void MiniGameLosePopupController::BuildTemplate(engine::GameObject& root) {
  using namespace gui::widgets;
  using engine::Color;
  auto& group = ScreenRoot(root, 100);
  root.AddComponent<ui::PopupUIController>().CanvasGroup = &group;
  engine::GameObject& panel = Child(root, "Panel");
  Place(panel, {860, 640});
  Picture(panel, "popup_bg", Color::White(), true);
  Label(panel, "Title", 60, {760, 140}, {0, 200}).SetText("Level failed");
  // The button fields are filled here on the template itself; Start skips a button left null.
  auto& popup = root.AddComponent<MiniGameLosePopupController>();
  popup.retryButton = &PressButton(panel, "RetryButton", "button_green", {340, 130}, {-190, -180});
  Label(popup.retryButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White()).SetText("Retry");
  popup.skipButton = &PressButton(panel, "SkipButton", "button_red", {340, 130}, {190, -180});
  Label(popup.skipButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White()).SetText("Skip");
}

void MiniGameLosePopupController::Inject(di::Injector& in) { in(_miniGameManager)(_levelLoader)(_uiEventManager); }

void MiniGameLosePopupController::Start() {
  if (retryButton != nullptr)
    _uiEventManager->SetButtonListener(retryButton, [this] {
      _levelLoader->Reload(true);
      // Raised before ClosePopup, since OnClose would otherwise reload a second time for the same
      // press.
      _closingUsingButtons = true;
      ClosePopup();
    });
  if (skipButton != nullptr)
    _uiEventManager->SetButtonListener(skipButton, [this] {
      // Raised before the prompt, so a close that follows the skip does not restart the level
      // being skipped.
      _closingUsingButtons = true;
      _miniGameManager->PromptSkip(nullptr, nullptr);
    });
}

void MiniGameLosePopupController::OnClose() {
  // Closed without a button: the lost level must not stay on screen, so it starts again.
  if (!_closingUsingButtons) _levelLoader->Reload(true);
}

}  // namespace tilvane::side_games::pin_puzzle
