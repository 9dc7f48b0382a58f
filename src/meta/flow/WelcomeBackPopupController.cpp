/*
 * Builds and runs the welcome-back popup and the button that opens it. The template function
 * creates the widgets and fills the controller's fields; Awake then adds the rewards and puts
 * title, texts and button in their hidden or locked state, and Start animates them out of it. Both
 * controllers read the waiting pack from the welcome-back manager, which is required and used
 * without null checks. Continue grants that pack once, then closes the popup.
 */
#include "meta/flow/WelcomeBackPopupController.h"

#include <string>

#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/WelcomeBackManager.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void WelcomeBackPopupController::Inject(di::Injector& in) {
  in(_welcomeBackManager);
  in.Optional(_metaGameStateManager).Optional(_resourceItemFactory).Optional(_uiEventManager);
}

void WelcomeBackPopupController::Awake() {
  // The items are display only: without a usable factory the row stays empty, yet OnContinue still
  // grants the pack.
  if (rewardsContainer != nullptr && _resourceItemFactory != nullptr && _resourceItemFactory->CanCreate())
    for (const app::ShopItem& reward : _welcomeBackManager->GetWelcomeBackPack())
      if (ui::ResourceItemController* item = _resourceItemFactory->Create(reward.ResourceType, reward.Count, true)) {
        item->transform().SetParent(rewardsContainer, false);
        item->transform().SetLocalScale({RewardItemScale, RewardItemScale, 1.0f});
      }
  if (continueButton != nullptr) {
    // The listener holds a handle instead of `this`, so a click that comes after the popup is
    // destroyed does nothing.
    const engine::Ref<WelcomeBackPopupController> self(this);
    auto click = [self] {
      if (WelcomeBackPopupController* popup = self.Get()) popup->OnContinue();
    };
    if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(continueButton, click);
    else continueButton->onClick.Add(click);
    // Locked until the continue text has faded in; Start is what unlocks it.
    continueButton->interactable = false;
  }
  // Zero scale and zero alpha are the values Start's tweens grow from, so they must be set before
  // it runs.
  if (title != nullptr) title->SetLocalScale({0, 0, 0});
  for (gui::Text* text : {description, continueText})
    if (text != nullptr) text->color.a = 0.0f;
}

void WelcomeBackPopupController::Start() {
  if (title != nullptr)
    gui::DOScale(*title, 1.0f, scaleAnimationConfig.Duration)
        .SetDelay(scaleAnimationConfig.Delay)
        .SetEase(scaleAnimationConfig.Easing);
  if (description != nullptr)
    gui::DOFade(*description, 1.0f, descriptionAnimationConfig.Duration).SetEase(descriptionAnimationConfig.Easing);
  // The end of this fade unlocks the button. With the template's timing that is 0.8 delay + 0.35
  // fade, about 1.15 s after Start.
  if (continueText != nullptr) {
    // The tween may finish after the button is gone, or there may be no button at all, so it is
    // looked up again on completion.
    const engine::Ref<gui::Button> button(continueButton);
    gui::DOFade(*continueText, 1.0f, continueTextAnimationConfig.Duration)
        .SetDelay(continueTextAnimationConfig.Delay)
        .SetEase(continueTextAnimationConfig.Easing)
        .OnComplete([button] {
          if (gui::Button* pressable = button.Get()) pressable->interactable = true;
        });
  } else if (continueButton != nullptr) {
    // With no text there is no fade to wait for; without this the button would stay locked from
    // Awake.
    continueButton->interactable = true;
  }
}

void WelcomeBackPopupController::OnContinue() {
  if (_continued) return;
  // Set before granting, so a second click while the popup is closing cannot grant the pack again.
  _continued = true;
  _welcomeBackManager->GrantWelcomeBackRewards();
  ClosePopup();
}

void WelcomeBackButtonController::Inject(di::Injector& in) {
  in(_welcomeBackManager);
  in.Optional(_popupManager).Optional(_uiEventManager);
}

void WelcomeBackButtonController::Start() {
  if (button == nullptr) return;
  const engine::Ref<WelcomeBackButtonController> self(this);
  auto click = [self] {
    if (WelcomeBackButtonController* controller = self.Get()) controller->OnClick();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click);
  else button->onClick.Add(click);
}

void WelcomeBackButtonController::Update() {
  if (button == nullptr) return;
  // Polled each frame, so the button follows the pack without an event; SetActive is called only
  // when the state differs.
  const bool waiting = !_welcomeBackManager->GetWelcomeBackPack().empty();
  if (button->gameObject().ActiveSelf() != waiting) button->gameObject().SetActive(waiting);
}

void WelcomeBackButtonController::OnClick() {
  // The pack is checked again because it may have been granted since the last Update.
  if (_popupManager != nullptr && !_welcomeBackManager->GetWelcomeBackPack().empty())
    _popupManager->ShowPopup<WelcomeBackPopupHandler>();
}

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int PopupSortingOrder = 500;

gui::Text& Localized(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  // The English text goes in before the label is attached, so it cannot overwrite a translation
  // the label sets.
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// Note the order, duration before delay: Timing(0.45f, 0.15f, ...) waits 0.15 and then runs for
// 0.45.
board::AnimationConfig Timing(float duration, float delay, tween::Ease ease) {
  board::AnimationConfig config;
  config.Duration = duration;
  config.Delay = delay;
  config.Easing = ease;
  return config;
}

// A panel with a ribbon title that grows in, the gift's rewards in a row, the description and a continue
// button whose label fades in last.
void WelcomeBackPopup(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  // The fields are filled in below, after the component is added. Awake must not run before this
  // function is done, since it takes a null field as absent and skips it.
  auto& popup = root.AddComponent<WelcomeBackPopupController>();
  popup.scaleAnimationConfig = Timing(0.45f, 0.15f, tween::Ease::OutBack);
  popup.descriptionAnimationConfig = Timing(0.4f, 0.0f, tween::Ease::OutQuad);
  popup.continueTextAnimationConfig = Timing(0.35f, 0.8f, tween::Ease::OutQuad);

  GameObject& dim = Child(root, "Dim");
  Place(dim, {4000, 4000});
  Picture(dim, "dim", Color::White(), true);
  GameObject& panel = Child(root, "Panel");
  Place(panel, {900, 900});
  Picture(panel, "popup_bg", Color::White(), true);

  GameObject& ribbon = Child(panel, "Title");
  Place(ribbon, {760, 130}, {0, 380});
  Picture(ribbon, "button_green");
  Localized(ribbon, "Text", 60, {720, 120}, {}, "popup.welcomeBack", "Welcome back", Color::White());
  // The title is the whole ribbon, not just its text, so picture and text grow together.
  popup.title = &ribbon.transform();

  popup.description = &Localized(panel, "Description", 42, {760, 180}, {0, 220}, "welcomeBack.description",
                                 "We missed you! Here is a gift to welcome you back.");

  GameObject& rewards = Child(panel, "Rewards");
  Place(rewards, {780, 240}, {0, -20});
  // The row starts empty and Awake fills it; centre alignment keeps one reward or several in the
  // middle.
  auto& row = rewards.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 90;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  popup.rewardsContainer = &rewards.transform();

  gui::Button& button = PressButton(panel, "ContinueButton", "button_green", {340, 120}, {0, -330});
  popup.continueButton = &button;
  // Fading this label in is what makes the button pressable, so the two fields belong together.
  popup.continueText = &Localized(button.gameObject(), "Label", 46, {340, 120}, {}, "welcomeBack.continue", "Continue", Color::White());
}

}  // namespace

void RegisterWelcomeBackPopupTemplate(const std::string& path) {
  // An empty path is ignored and a template already registered at the path is kept, so repeated
  // calls change nothing.
  if (!path.empty() && !engine::Resources::HasTemplate(path))
    engine::Resources::RegisterTemplate(path, WelcomeBackPopup, "WelcomeBackPopup");
}

}  // namespace tilvane::meta
