/*
 * Guides the player to press the task list button: after a delay it lifts the button above a blur
 * overlay with an arrow and a text, then waits for the click. StartTutorial schedules ShowButton,
 * ShowButton subscribes OnButtonClicked, and the click goes through FinishTutorial to End, which
 * takes everything down. _run ties the delayed step to the start that scheduled it.
 */
#include "meta/flow/TaskListButtonTutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/services/CoroutineHandler.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta::flow::tutorials {
namespace {

constexpr int ButtonClickStep = 36;

// The button of the new task-list button; the map's heads-up display calls its own "TaskListButton".
gui::Button* FindButton() {
  // The new button's name is tried first, because "TaskListButton" can also match the heads-up
  // display's own object.
  engine::GameObject* object = engine::Engine::Current().Find("NewTaskListButton");
  if (object == nullptr) object = engine::Engine::Current().Find("TaskListButton");
  if (object == nullptr) return nullptr;
  if (auto* button = object->GetComponent<gui::Button>()) return button;
  const auto buttons = object->GetComponentsInChildren<gui::Button>(false);
  return buttons.empty() ? nullptr : buttons.front();
}

}  // namespace

void TaskListButtonTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_metaSceneData)(_coroutineHandler);
  in.Optional(_analyticsEventEmitter);
}

void TaskListButtonTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  // Each start and each end raises _run, so a delayed call from an earlier run does nothing. If
  // run 1 ends during the delay, _run becomes 2 and the callback still holding 1 skips ShowButton.
  const std::uint64_t run = ++_run;
  CreateCanvas();
  _coroutineHandler->ActionAfterDelay(_tutorialConfigs->taskListButtonTutorialConfig.initialDelay, WhileAlive([this, run] {
    if (run == _run) ShowButton();
  }));
}

void TaskListButtonTutorial::ShowButton() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  gui::Button* button = FindButton();
  // Without a button there is nothing to click, so the tutorial ends here and still reports
  // completion. ShouldShowTaskListButtonTutorial keeps its value, as only FinishTutorial clears
  // it.
  if (button == nullptr) {
    core::Log::Warning("[TaskListButtonTutorial]: ends early, no task list button");
    ++_run;
    DestroyCanvas();
    EndThroughManager();
    RunOnComplete();
    return;
  }
  _button = engine::Ref<gui::Button>(button);
  // The button's frame is lifted; a button straight on the display's canvas is lifted itself.
  engine::Transform* lifted = button->transform().Parent();
  // Lifting a parent that carries the Canvas would highlight the whole display instead of the
  // button.
  if (lifted == nullptr || lifted->gameObject().GetComponent<gui::Canvas>() != nullptr) lifted = &button->transform();
  _lifted = engine::Ref<engine::Transform>(lifted);
  const meta::tutorials::TaskListButtonTutorialConfig& config = _tutorialConfigs->taskListButtonTutorialConfig;
  canvas->ShowBlurOverlay();
  canvas->HighlightObject(*lifted);
  if (auto* rect = lifted->gameObject().GetComponent<gui::RectTransform>())
    canvas->ShowArrow(*rect, config.buttonArrowAngle, config.buttonArrowOffset, 1);
  ShowText(config.text, config.textPosition);
  _click = button->onClick.Add([this] { OnButtonClicked(); });
}

void TaskListButtonTutorial::OnButtonClicked() {
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStep(ButtonClickStep);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideArrow(1);
    canvas->HideTextPanel();
    if (engine::Transform* lifted = _lifted.Get()) canvas->ResetObjectHighlight(*lifted, true);
    canvas->HideBlurOverlay();
  }
  FinishTutorial();
}

void TaskListButtonTutorial::End() {
  ++_run;
  // _click is 0 when ShowButton never subscribed, for example when End comes during the initial
  // delay.
  if (gui::Button* button = _button.Get(); button != nullptr && _click != 0) button->onClick.Remove(_click);
  _click = 0;
  // A run ended otherwise still puts the button back before its overlay goes.
  if (TutorialCanvasController* canvas = Canvas())
    if (engine::Transform* lifted = _lifted.Get()) canvas->ResetObjectHighlight(*lifted, true);
  _lifted.Reset();
  DestroyCanvas();
  EndThroughManager();
  // Runs last, when the listener is removed and the canvas torn down, so a follow-up started from
  // it meets no leftovers of this run.
  RunOnComplete();
}

void TaskListButtonTutorial::FinishTutorial() {
  // Cleared before End, so code run on completion already sees the tutorial as done. A direct call
  // to End leaves the flag alone.
  _metaSceneData->ShouldShowTaskListButtonTutorial = false;
  End();
}

}  // namespace tilvane::meta::flow::tutorials
