/*
 * Fills the parrot event's popup from the event manager and builds its template. Start sets up the
 * jars before the start animations, because the parrot's height on a jar depends on that jar's
 * scale, and then connects the button, the timer and the activation listener. If the tutorial is
 * still pending, the animations wait for EndTutorial. OnDestroy undoes the timer and activation
 * subscriptions.
 */
#include "ui/kit/ParrotPopupController.h"

#include <algorithm>
#include <string>

#include "live_events/parrot/ParrotEventManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void ParrotPopupController::Inject(di::Injector& in) {
  // All three services are optional, so the code below tests each pointer before using it.
  in.Optional(_parrotEventManager).Optional(_playerPrefsManager).Optional(_uiEventManager);
}

float ParrotPopupController::JarHeight(const gui::Image& jar) {
  const auto* rect = jar.gameObject().GetComponent<gui::RectTransform>();
  return rect ? rect->sizeDelta.y : 0.0f;
}

void ParrotPopupController::Start() {
  SetupJars();
  const storage::ProgressionEventsData* data = _playerPrefsManager ? _playerPrefsManager->ProgressionEventsData : nullptr;
  // Without saved data the tutorial counts as done, so the description and the animations are not
  // held back.
  const bool tutorialDone = !data || data->IsParrotTutorialDone();
  if (description) description->SetActive(tutorialDone);
  if (tutorialDone) PlayStartAnimations();
  if (button) {
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, [this] { ClosePopup(); });
    else
      button->onClick.Add([this] { ClosePopup(); });
  }
  if (!_parrotEventManager) return;
  const bool permanent = _parrotEventManager->IsPermanentlyActive();
  if (timerController) timerController->gameObject().SetActive(!permanent);
  // Returning here also skips the activation listener below, so a permanent cohort's popup does
  // not react to activation changes.
  if (permanent) return;
  if (timerController)
    _timer.Add(_parrotEventManager->RemainingTime.Subscribe([this](const auto& remaining) {
      // The cast cuts off fractions: 59.9 s left is passed on as 59.
      if (timerController) timerController->Setup(std::chrono::duration_cast<std::chrono::seconds>(remaining));
    }));
  _activation = _parrotEventManager->OnActivationStateChange.Add([this] {
    if (_parrotEventManager && !_parrotEventManager->IsEventActive()) ClosePopup();
  });
}

void ParrotPopupController::SetupJars() {
  const int total = _parrotEventManager ? _parrotEventManager->TotalSteps() : 0;
  // Neither the steps nor the jars may be overrun: 7 steps with 20 jars show 7, and 25 steps show
  // 20. Without a manager it is 0, which hides every slot and keeps GetStep below from being
  // reached.
  const int shown = std::min(total, static_cast<int>(jars.size()));
  for (int i = 0; i < static_cast<int>(jars.size()); ++i) {
    gui::Image* jar = jars[static_cast<std::size_t>(i)];
    if (!jar) continue;
    // The jar's parent is switched rather than the jar, so the number label in the same slot goes
    // with it.
    if (engine::Transform* slot = jar->transform().Parent()) slot->gameObject().SetActive(i < shown);
    if (i >= shown) continue;
    const std::string jam = _parrotEventManager->GetStep(i).jarJam;
    if (!jam.empty()) jar->sprite = jam;
    // A jar 120 high over a scaleUnit of 120 gives 1; one 240 high gives 2 and is held at 1.5. A
    // scaleUnit of zero or less would break the division, so the scale stays 1.
    const float scale = scaleUnit > 0.0f ? std::clamp(JarHeight(*jar) / scaleUnit, 0.0f, MaxJarScale) : 1.0f;
    jar->transform().SetLocalScale({scale, scale, scale});
  }
  if (scrollRect && scrollRect->content) {
    gui::RectTransform& content = *scrollRect->content.Get();
    // With the default 170 per jar, 7 steps make the content 170 * 7 + 400 = 1590 wide; the height
    // is kept.
    content.sizeDelta = {valuePerJar * static_cast<float>(total) + ContentMargin, content.sizeDelta.y};
  }
}

void ParrotPopupController::PlayStartAnimations() {
  if (!_parrotEventManager) return;
  const int step = _parrotEventManager->CurrentStep();
  if (tilaTila) {
    tilaTila->GetAnimationState().SetAnimation(0, IdleAnimation, true);
    // Steps count from 1 and jars from 0, so step 3 stands on jars[2]. Step 0, or a step past the
    // list, gives null and falls back to the starting position.
    gui::Image* jar = step > 0 && step - 1 < static_cast<int>(jars.size()) ? jars[static_cast<std::size_t>(step - 1)] : nullptr;
    if (jar && jar->transform().Parent())
      StandAt(jar->transform().Parent(), JarHeight(*jar) * jar->transform().LocalScale().x - StandOffset);
    else if (startingPosition)
      StandAt(startingPosition, 0.0f);
  }
  SetScrollViewPosition(step, scrollAnimation.Duration, scrollAnimation.Delay);
}

// The layout places a widget by its anchored position: beside a widget of the same row the parrot takes
// that widget's place; elsewhere it takes the place's position.
void ParrotPopupController::StandAt(const engine::Transform* place, float raise) {
  // The caller must have checked tilaTila, which is used here without a test.
  engine::Transform& parrot = tilaTila->transform();
  auto* rect = parrot.gameObject().GetComponent<gui::RectTransform>();
  auto* placeRect = place->gameObject().GetComponent<gui::RectTransform>();
  // Anchored positions compare only under one parent and with equal anchors, so the anchors are
  // copied before the position.
  if (rect && placeRect && place->Parent() == parrot.Parent()) {
    rect->anchorMin = placeRect->anchorMin;
    rect->anchorMax = placeRect->anchorMax;
    rect->anchoredPosition = placeRect->anchoredPosition + engine::Vector2{0.0f, raise};
    return;
  }
  engine::Vector3 at = place->Position();
  at.y += raise;
  parrot.SetPosition(at);
}

void ParrotPopupController::SetScrollViewPosition(int step, float duration, float delay, std::function<void()> onComplete) {
  const int total = _parrotEventManager ? _parrotEventManager->TotalSteps() : 0;
  if (!scrollRect || total <= 0) {
    // With nothing to scroll the callback still runs, at once, so a caller waiting for it goes on.
    if (onComplete) onComplete();
    return;
  }
  gui::ScrollRect* scroll = scrollRect;
  // Step 5 of 20 scrolls to 0.25; a step beyond the total stops at 1.
  const float goal = std::clamp(static_cast<float>(step) / static_cast<float>(total), 0.0f, 1.0f);
  tween::To<float>([scroll] { return scroll->HorizontalNormalizedPosition(); },
                   [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); }, goal, duration)
      .SetDelay(delay)
      .SetEase(scrollAnimation.Easing)
      .SetTarget(this)
      .OnComplete([onComplete = std::move(onComplete)] {
        // Calling an empty std::function throws, and the parameter is empty by default.
        if (onComplete) onComplete();
      });
}

void ParrotPopupController::SetScrollbar(float value) {
  if (scrollbar) scrollbar->SetValue(value);
}

void ParrotPopupController::EndTutorial() {
  // Start hid the description and skipped the animations while the tutorial was pending; both are
  // made up for here.
  if (description) description->SetActive(true);
  PlayStartAnimations();
}

void ParrotPopupController::OnDestroy() {
  _timer.Dispose();
  // An id of 0 means that no listener was added, as for a permanent cohort.
  if (_parrotEventManager && _activation) _parrotEventManager->OnActivationStateChange.Remove(_activation);
  _activation = 0;
}

namespace {

// The number of jars the template holds; SetupJars hides those the event has no step for.
constexpr int JarSlots = 20;

void BuildParrotPopup(engine::GameObject& root) {
  using namespace gui::widgets;
  using engine::Color;
  // The frame must be built first: Panel and Title are looked up right after it and used without a
  // null check.
  BuildTitledPopupFrame(root, "popup.parrot", "Parrot");
  auto& popup = root.AddComponent<ParrotPopupController>();
  engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = {900, 980};
  panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 400};
  engine::GameObject& timer = Child(panel, "Timer");
  Place(timer, {300, 56}, {0, 320});
  auto& controller = timer.AddComponent<TimerController>();
  controller.remainedTimeText = &Label(timer, "Time", 30, {300, 56}, {});
  controller.remainedDaysText = controller.remainedTimeText;
  controller.remainedDaysLabel.tableEntryReference.key = "timer.days";
  controller.remainedDaysLabel.defaultValue = "{0} days";
  popup.timerController = &controller;
  // The row of jars in a window that scrolls sideways.
  engine::GameObject& view = Child(panel, "Jars");
  popup.sceneRectTransform = &Place(view, {820, 460}, {0, 40});
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.vertical = false;
  scroll.viewport = view.GetComponent<gui::RectTransform>();
  engine::GameObject& content = Child(view, "Content");
  auto& contentRect = Place(content, {popup.valuePerJar * JarSlots + ParrotPopupController::ContentMargin, 460});
  // Anchored and pivoted at its left end, the content grows to the right when SetupJars changes
  // its width, so the places counted from the left stay put.
  contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.0f, 0.5f};
  scroll.content = &contentRect;
  popup.scrollRect = &scroll;
  // The row's places count from the content's left end.
  auto fromLeft = [](gui::RectTransform& rect) -> gui::RectTransform& {
    rect.anchorMin = rect.anchorMax = {0.0f, 0.5f};
    return rect;
  };
  engine::GameObject& start = Child(content, "StartingPosition");
  fromLeft(Place(start, {1, 1}, {110, -150}));
  popup.startingPosition = &start.transform();
  for (int i = 0; i < JarSlots; ++i) {
    engine::GameObject& slot = Child(content, ("Jar" + std::to_string(i + 1)).c_str());
    // Half the margin comes before the first slot: its centre is at 200 + 85 = 285, the next at
    // 455, and the twentieth at 3515.
    fromLeft(Place(slot, {popup.valuePerJar, 10},
                   {ParrotPopupController::ContentMargin / 2 + popup.valuePerJar * (static_cast<float>(i) + 0.5f), -150}));
    engine::GameObject& jar = Child(slot, "Jam");
    auto& jarRect = Place(jar, {102, 120});
    // The pivot at the bottom keeps the jar's base on its slot while SetupJars scales it upward.
    jarRect.pivot = {0.5f, 0.0f};
    popup.jars.push_back(&Picture(jar, "sprites/ParrotProgressionEventJar1", Color::White(), false));
    popup.jars.back()->preserveAspect = true;
    Label(slot, "Number", 28, {80, 40}, {0, -30}, Ink).SetText(std::to_string(i + 1));
  }
  engine::GameObject& parrot = Child(content, "TilaTila");
  auto& parrotRect = fromLeft(Place(parrot, {130, 130}, {110, -150}));
  // With the pivot at its feet, the place given to StandAt is where the parrot stands.
  parrotRect.pivot = {0.5f, 0.0f};
  Picture(parrot, "Map/Characters/TilaTila", Color::White(), false).preserveAspect = true;
  popup.tilaTila = &parrot.AddComponent<anim::SkeletonAnimation>();
  popup.tilaTila->skeletonDataName = "parrot";
  // The scroll's place along the row, under it.
  engine::GameObject& bar = Child(panel, "Scrollbar");
  Place(bar, {600, 16}, {0, -210});
  Picture(bar, "pill", Color::FromHex("#D9C7A0"));
  engine::GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "pill", Color::FromHex("#3FA34D"));
  popup.scrollbar = &bar.AddComponent<gui::Slider>();
  popup.scrollbar->fillRect = &fillRect;
  popup.scrollbar->interactable = false;
  // The bar only mirrors the scroll position, so it was made non-interactable above.
  scroll.onValueChanged.Add([bar = popup.scrollbar](engine::Vector2 at) { bar->SetValue(at.x); });
  engine::GameObject& words = Child(panel, "Description");
  Place(words, {780, 120}, {0, -290});
  Label(words, "Text", 30, {780, 120}, {}, Ink)
      .SetText("Win levels in a row to fill the parrot's jars. Each jar brings boosters to your next level!");
  popup.description = &words;
  popup.button = &PressButton(panel, "OkButton", "button_green", {340, 110}, {0, -410});
  Label(popup.button->gameObject(), "Text", 42, {320, 100}, {}, Color::White()).SetText("OK");
}

}  // namespace

void RegisterParrotPopup(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildParrotPopup);
}

}  // namespace tilvane::ui
