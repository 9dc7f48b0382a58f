/*
 * Leads the player through a first map task: open the task list, start the task, choose a look,
 * confirm it. The path is a chain of one-time subscriptions, where each click or scene event drops
 * its own handler and sets up the next wait. Between steps a block overlay holds the input, and
 * the button wanted next is lifted onto it. The run ends through FinishTutorial, which saves the
 * done flag, or through Abort when an expected button is not there. Subscription tokens are shared
 * state, with 0 meaning not subscribed.
 */
#include "meta/flow/Level2Tutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "level_scene/MiniGameManager.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {
namespace {

// Looked up afresh at each use and null when the scene has no such display, so callers check it.
MainCanvasController* Hud() { return engine::Engine::Current().FindObjectOfType<MainCanvasController>(); }

gui::RectTransform* RectOf(gui::Button* button) {
  return button != nullptr ? button->gameObject().GetComponent<gui::RectTransform>() : nullptr;
}

}  // namespace

void Level2Tutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_metaSceneData)(_metaTaskManager)(_coroutineHandler)(_taskData)(_buildConfigs)(_miniGameManager)(_metaGameStateManager);
  in.Optional(_analyticsEventEmitter);
}

bool Level2Tutorial::HasCondition() {
  const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
  // Level 2 qualifies, and so does level 1 once its mini game is done. A player at level 3 does
  // not, even with the done flag unset.
  const bool afterFirstLevel = level == 2 || (level == 1 && _miniGameManager->IsMiniGameLevelDone());
  return afterFirstLevel && !_playerPrefsManager->MetaGameData->IsLevel2TutorialDone();
}

// The numbers sent are 3 for the task list click, 4 for the do-task click, 5 for the first look
// chosen and 6 for the confirmation. Without an emitter nothing is sent.
void Level2Tutorial::Step(int step) {
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStep(step);
}

void Level2Tutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  // Clears what an earlier run may have left: a latch still set would make OnVariationClicked
  // ignore the first choice.
  _onVariationClicked = false;
  _variationButtons.clear();
  if (auto* hud = Hud()) hud->MoveOutObjects();
  CreateCanvas();
  PlayStoryTask(-1, [this] { Step2(); });
}

void Level2Tutorial::Step2() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  // A task given a completion action leaves the map in its Task state; the task list opens from the idle map.
  if (_metaGameStateManager->CurrentState() == MetaSceneState::Task) _metaGameStateManager->ChangeState(MetaSceneState::Default);
  // Holds the input while the display slides back in; showTaskList releases it when the movement
  // is over.
  canvas->ActiveBlockOverlay();
  auto showTaskList = [this] {
    // Fetched again rather than captured, because the canvas may have gone while the display was
    // moving.
    TutorialCanvasController* canvas = Canvas();
    if (canvas == nullptr) return;
    canvas->DeActiveBlockOverlay();
    engine::GameObject* object = engine::Engine::Current().Find("TaskListButton");
    gui::Button* button = object != nullptr ? object->GetComponent<gui::Button>() : nullptr;
    if (button == nullptr) return Abort("no task list button");
    _taskListButton = engine::Ref<gui::Button>(button);
    const auto& config = _tutorialConfigs->level2Tutorial;
    canvas->ShowBlurOverlay();
    canvas->ShowArrow(config.taskListArrowPosition, config.taskListArrowAngle, 1);
    // The hole stands on the button's frame: its parent, unless the button sits straight on the display's canvas.
    engine::Transform* parent = button->transform().Parent();
    gui::RectTransform* target = RectOf(button);
    if (parent != nullptr && parent->gameObject().GetComponent<gui::Canvas>() == nullptr)
      if (auto* frame = parent->gameObject().GetComponent<gui::RectTransform>()) target = frame;
    canvas->ShowTargetedBlurOverlay(*target, {-10, -10}, {0, 0}, {0, 0}, false, false, nullptr);
    ShowText(config.step2TutorialText, config.step2TutorialTextPosition);
    // The handler is added beside the button's own ones, so the click still opens the list. The
    // token is kept for removing it.
    _taskListClick = button->onClick.Add([this] { OnTaskListClicked(); });
  };
  if (auto* hud = Hud()) {
    hud->MoveInObjects(WhileAlive(showTaskList));
  } else {
    showTaskList();
  }
}

void Level2Tutorial::OnTaskListClicked() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  canvas->HideTargetedBlurOverlay();
  Step(3);
  canvas->HideBlurOverlay();
  canvas->HideArrow(1);
  canvas->HideTextPanel();
  if (gui::Button* button = _taskListButton.Get()) button->onClick.Remove(_taskListClick);
  _taskListClick = 0;
  if (auto* hud = Hud()) hud->MoveOutObjects();
  canvas->ActiveBlockOverlay();
  // Fires once: it removes itself and zeroes the token, so Unsubscribe has nothing left to remove.
  _taskListUpdated = _metaSceneData->OnTaskListUpdated.Add([this] {
    _metaSceneData->OnTaskListUpdated.Remove(_taskListUpdated);
    _taskListUpdated = 0;
    // The cards take a few frames to lay out before the button can be pointed at.
    _coroutineHandler->ActionAfterDelay(WhileAlive([this] { ShowDoTaskButton(); }), 3);
  });
}

void Level2Tutorial::ShowDoTaskButton() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  canvas->DeActiveBlockOverlay();
  // The last card's button that shows its first face; else, on cards whose first face is another one, the last
  // button shown.
  gui::Button* found = nullptr;
  gui::Button* shown = nullptr;
  for (engine::GameObject* object : engine::Engine::Current().FindGameObjectsWithTag("do_task_button_meta")) {
    auto* button = object->GetComponent<gui::Button>();
    if (button == nullptr) continue;
    shown = button;
    const engine::Transform& t = object->transform();
    if (t.ChildCount() > 0 && t.GetChild(0)->gameObject().ActiveSelf()) found = button;
  }
  // With card A showing its first face and a later card B not, the loop ends with found = A and
  // shown = B, and A is kept. With neither showing it, found is null and B is taken.
  if (found == nullptr) found = shown;
  if (found == nullptr) return Abort("no do-task button");
  _doTaskButton = engine::Ref<gui::Button>(found);
  const auto& config = _tutorialConfigs->level2Tutorial;
  // The overlay goes up before the button is lifted onto it, which leaves that button in reach
  // while the rest is blocked.
  canvas->ActiveBlockOverlay();
  canvas->MoveObjectToBlockOverlay(found->transform());
  // Missing build configs count as not foreign and give the RtL offset.
  const bool isForeign = _buildConfigs != nullptr && _buildConfigs->isForeign;
  // The arrows here follow their buttons: a lifted button keeps its place on the screen, not in the canvas.
  canvas->ShowArrowOnTarget(*RectOf(found), {0.5f, 0.5f},
                            isForeign ? config.taskListArrowOffsetLtR : config.taskListArrowOffsetRtL,
                            config.taskButtonArrowAngle, 1);
  ShowText(config.step3TutorialText, config.step3TutorialTextPosition);
  // Subscribed before the click handler is added, so a load that completes quickly after the click
  // is not missed. Only then does the wait for the looks begin, together with the watch for a task
  // that offers none.
  _loadingComplete = _taskData->OnLoadingObjectComplete.Add([this] {
    _taskData->OnLoadingObjectComplete.Remove(_loadingComplete);
    _loadingComplete = 0;
    _variationPopupShown = _metaSceneData->OnObjectVariationPopupShown.Add([this] { OnVariationPopupShown(); });
    WatchTaskEnd();
  });
  _doTaskClick = found->onClick.Add([this] { OnDoTaskClicked(); });
}

// Checks again every 10 frames by rescheduling itself. A zero _variationPopupShown stops it, a
// task model that is still set makes it wait another round, and a null model finishes the
// tutorial. The subscription must therefore be made before the first call, as ShowDoTaskButton
// does.
void Level2Tutorial::WatchTaskEnd() {
  _coroutineHandler->ActionAfterDelay(WhileAlive([this] {
    if (_variationPopupShown == 0) return;  // the looks came, or the run ended
    if (_taskData->TaskModel != nullptr) return WatchTaskEnd();
    // The task ended without offering looks: the player has been shown the list and the task, and is not held.
    FinishTutorial();
  }), 10);
}

void Level2Tutorial::OnDoTaskClicked() {
  TutorialCanvasController* canvas = Canvas();
  if (gui::Button* button = _doTaskButton.Get()) {
    button->onClick.Remove(_doTaskClick);
    if (canvas != nullptr) canvas->RemoveObjectFromBlockOverlay(button->transform());
  }
  // Cleared even when the button is gone, so that Unsubscribe does not act on a stale token.
  _doTaskClick = 0;
  Step(4);
  if (canvas == nullptr) return;
  canvas->HideArrow(1);
  canvas->HideTextPanel();
  canvas->DeActiveBlockOverlay();
}

void Level2Tutorial::OnVariationPopupShown() {
  _metaSceneData->OnObjectVariationPopupShown.Remove(_variationPopupShown);
  // Zeroing the token also ends the WatchTaskEnd loop; otherwise the tutorial could finish by
  // itself while the player is still choosing.
  _variationPopupShown = 0;
  const auto& config = _tutorialConfigs->level2Tutorial;
  ShowText(config.step4TutorialText, config.step4TutorialTextPosition);
  // The popup lays out its buttons when it starts; they are pointed at a few frames later.
  _coroutineHandler->ActionAfterDelay(WhileAlive([this] { ShowVariationButtons(); }), 3);
}

void Level2Tutorial::ShowVariationButtons() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  auto* popup = engine::Engine::Current().FindObjectOfType<ObjectVariationsPopupController>();
  engine::Transform* confirm = popup != nullptr ? popup->transform().Find("ConfirmButton") : nullptr;
  gui::Button* confirmButton = confirm != nullptr ? confirm->gameObject().GetComponent<gui::Button>() : nullptr;
  if (confirmButton == nullptr) return Abort("no confirm button");
  _confirmButton = engine::Ref<gui::Button>(confirmButton);
  // A look is chosen before it can be confirmed.
  confirm->gameObject().SetActive(false);
  _variationButtons.clear();
  // Every button found here other than the confirm button is treated as a look.
  for (gui::Button* button : popup->gameObject().GetComponentsInChildren<gui::Button>(false))
    if (button != confirmButton) _variationButtons.emplace_back(button);
  canvas->ActiveBlockOverlay();
  const auto& config = _tutorialConfigs->level2Tutorial;
  int index = 0;
  for (const auto& handle : _variationButtons) {
    // Counted before the null check, so an arrow's number stays the button's position plus one.
    // With three looks and the second gone, arrows 1 and 3 are shown, and OnVariationClicked hides
    // 1 to 3.
    ++index;
    gui::Button* button = handle.Get();
    if (button == nullptr) continue;
    canvas->MoveObjectToBlockOverlay(button->transform());
    canvas->ShowArrowOnTarget(*RectOf(button), {0.5f, 0.5f}, config.variationArrowOffset, config.variationButtonArrowAngle,
                              index);
    button->onClick.Add(WhileAlive([this] { OnVariationClicked(); }));
  }
}

void Level2Tutorial::OnVariationClicked() {
  // The handlers stay on the look buttons, so this latch lets only the first choice advance the
  // tutorial. The looks themselves remain lifted until OnConfirmClicked, and later clicks on them
  // change nothing here.
  if (_onVariationClicked) return;
  _onVariationClicked = true;
  TutorialCanvasController* canvas = Canvas();
  gui::Button* confirm = _confirmButton.Get();
  if (canvas == nullptr) return;
  Step(5);
  canvas->HideTextPanel();
  for (std::size_t i = 0; i < _variationButtons.size(); ++i) canvas->HideArrow(static_cast<int>(i) + 1);
  if (confirm == nullptr) return Abort("the confirm button went");
  const auto& config = _tutorialConfigs->level2Tutorial;
  // Undoes the hiding in ShowVariationButtons. Arrow 1 is free again by now, because the loop
  // above has hidden the looks' arrows.
  confirm->gameObject().SetActive(true);
  canvas->MoveObjectToBlockOverlay(confirm->transform());
  canvas->ShowArrowOnTarget(*RectOf(confirm), {0.5f, 0.5f}, config.confirmButtonArrowOffset, config.confirmButtonArrowAngle, 1);
  _confirmClick = confirm->onClick.Add([this] { OnConfirmClicked(); });
}

void Level2Tutorial::OnConfirmClicked() {
  Step(6);
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideArrow(1);
    if (gui::Button* confirm = _confirmButton.Get()) {
      confirm->onClick.Remove(_confirmClick);
      canvas->RemoveObjectFromBlockOverlay(confirm->transform());
    }
    // The looks go back along with the confirm button, before FinishTutorial destroys the canvas
    // they were lifted onto.
    for (const auto& handle : _variationButtons)
      if (gui::Button* button = handle.Get()) canvas->RemoveObjectFromBlockOverlay(button->transform());
    canvas->DeActiveBlockOverlay();
  }
  _confirmClick = 0;
  FinishTutorial();
}

// Can be called at any stage and more than once: tokens at 0 are skipped, and those handled here
// are all 0 afterwards. A button destroyed in the meantime is skipped through its Ref.
void Level2Tutorial::Unsubscribe() {
  if (_taskListClick != 0)
    if (gui::Button* button = _taskListButton.Get()) button->onClick.Remove(_taskListClick);
  if (_doTaskClick != 0)
    if (gui::Button* button = _doTaskButton.Get()) button->onClick.Remove(_doTaskClick);
  if (_taskListUpdated != 0) _metaSceneData->OnTaskListUpdated.Remove(_taskListUpdated);
  if (_loadingComplete != 0) _taskData->OnLoadingObjectComplete.Remove(_loadingComplete);
  if (_variationPopupShown != 0) _metaSceneData->OnObjectVariationPopupShown.Remove(_variationPopupShown);
  _taskListClick = _doTaskClick = _taskListUpdated = _loadingComplete = _variationPopupShown = 0;
}

// Leaves the done flag unset, unlike FinishTutorial, so HasCondition can hold again later. The
// display is moved back in because the run may have stopped after OnTaskListClicked moved it out.
void Level2Tutorial::Abort(const char* reason) {
  core::Log::Warning(std::string("[Level2Tutorial]: ends early, ") + reason);
  Unsubscribe();
  // Whatever was lifted goes back before the overlay goes, so no button of the scene goes with it.
  if (TutorialCanvasController* canvas = Canvas()) {
    if (gui::Button* button = _doTaskButton.Get()) canvas->RemoveObjectFromBlockOverlay(button->transform());
    if (gui::Button* button = _confirmButton.Get()) canvas->RemoveObjectFromBlockOverlay(button->transform());
    for (const auto& handle : _variationButtons)
      if (gui::Button* button = handle.Get()) canvas->RemoveObjectFromBlockOverlay(button->transform());
  }
  DestroyCanvas();
  if (auto* hud = Hud()) hud->MoveInObjects();
  EndThroughManager();
  RunOnComplete();
}

void Level2Tutorial::FinishTutorial() {
  Unsubscribe();
  // Saved before the manager and the completion callback run, so a condition check made from
  // either already sees this tutorial as done.
  _playerPrefsManager->MetaGameData->SetIsLevel2TutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
