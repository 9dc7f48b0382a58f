/*
 * Builds the popup's template and wires its two buttons to the mini-game prompt. BuildTemplate
 * stores the buttons in the component; Start later gives them their listeners, and does so only if
 * a level is waiting. Play and a confirmed skip both end in ClosePopup, and OnClose is where the
 * close action runs. The _closed flag links that close with a skip confirmation that may come
 * late.
 */
#include "ui/kit/MiniGamePreLevelPopupController.h"

#include <array>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/IMiniGameLevelPrompt.h"
#include "ui/kit/MiniGameRewardsPreviewController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

namespace {
constexpr int PopupSortingOrder = 500;
}  // namespace

void MiniGamePreLevelPopupController::BuildTemplate(engine::GameObject& root) {
  using namespace gui::widgets;
  using engine::Color;
  auto& group = ScreenRoot(root, PopupSortingOrder);
  auto& frame = root.AddComponent<PopupUIController>();
  frame.CanvasGroup = &group;
  engine::GameObject& panel = Child(root, "Panel");
  Place(panel, {900, 900});
  Picture(panel, "popup_bg", Color::White(), true);
  Label(panel, "Title", 56, {780, 120}, {0, 360}).SetText("Puzzle");

  engine::GameObject& rewards = Child(panel, "Rewards");
  Place(rewards, {780, 200}, {0, 120});
  auto& preview = rewards.AddComponent<MiniGameRewardsPreviewController>();
  struct Kind {
    app::ResourceType type;
    std::string_view icon;
  };
  constexpr std::array<Kind, 4> kinds{{{app::ResourceType::Coin, "icon_coin"},
                                       {app::ResourceType::Cash, "icon_cash"},
                                       {app::ResourceType::Life, "icon_heart"},
                                       {app::ResourceType::Star, "icon_star"}}};
  // Four entries 180 wide and 190 apart are centred on the row: x runs -285, -95, 95, 285, so the
  // outer edges lie at -375 and 375, inside the row's width of 780. A fifth kind would need a new
  // start value.
  float x = -285;
  for (const Kind& kind : kinds) {
    engine::GameObject& entry = Child(rewards, "Reward");
    Place(entry, {180, 200}, {x, 0});
    engine::GameObject& icon = Child(entry, "Icon");
    Place(icon, {120, 120}, {0, 30});
    Picture(icon, kind.icon);
    gui::Text& amount = Label(entry, "Amount", 44, {180, 60}, {0, -70});
    entry.SetActive(false);  // shown only for what the level pays
    preview.entries.push_back({kind.type, &entry, &amount});
    x += 190;
  }

  auto& popup = root.AddComponent<MiniGamePreLevelPopupController>();
  popup.playButton = &PressButton(panel, "PlayButton", "button_green", {340, 130}, {-190, -320});
  Label(popup.playButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White()).SetText("Play");
  popup.skipButton = &PressButton(panel, "SkipButton", "button_red", {340, 130}, {190, -320});
  Label(popup.skipButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White()).SetText("Skip");
}

void MiniGamePreLevelPopupController::Inject(di::Injector& in) {
  in.Arg(_onClose).Optional(_miniGame)(_uiEventManager);
}

void MiniGamePreLevelPopupController::Start() {
  if (_miniGame == nullptr || !_miniGame->HasMiniGameLevel()) return;
  _uiEventManager->SetButtonListener(
      playButton,
      [this] {
        _miniGame->LoadCurrentLevel();
        ClosePopup();
      },
      true, ButtonGuardSeconds);
  _uiEventManager->SetButtonListener(
      skipButton,
      [this] {
        // The confirmation outlives a popup closed meanwhile.
        _miniGame->PromptSkip(
            [self = engine::Ref<engine::GameObject>(gameObject()), this] {
              // The Ref is tested first because this, and with it _closed, may only be read while
              // the object lives.
              if (self.IsAlive() && !_closed) ClosePopup();
            },
            nullptr);
      },
      true, ButtonGuardSeconds);
}

void MiniGamePreLevelPopupController::OnClose() {
  if (_closed) return;
  // Set before the action runs, so a second close, or an action that leads back into OnClose, does
  // not run it twice.
  _closed = true;
  if (_onClose) _onClose();
}

}  // namespace tilvane::ui
