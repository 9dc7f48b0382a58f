/*
 * Waits for the configured delay, shows an arrow on the overlay canvas and then listens to the
 * scene's buttons and to the closing of the task list. Either signal goes to End, which drops the
 * listeners and passes on to FinishTutorial to store the done flag and hand control back. The
 * _running flag ties these together: it is set at the start, checked when the delay is over and
 * cleared by the first end.
 */
#include "meta/flow/DoTaskButtonTutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/services/CoroutineHandler.h"
#include "app/text/LocalizationHelper.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta::flow::tutorials {

void DoTaskButtonTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_taskData)(_metaSceneData)(_coroutineHandler);
  in.Optional(_analyticsEventEmitter);
}

bool DoTaskButtonTutorial::HasCondition() {
  // The configured task must be the one right after the last done: with task 4 done, a configured
  // 5 matches, while 4 or 6 does not.
  return _tutorialConfigs->doTaskButtonTutorialConfig.taskNumber ==
             _playerPrefsManager->TasksData->LastDoneTaskNumber() + 1 &&
         !_playerPrefsManager->MetaGameData->IsDoTaskButtonTutorialDone();
}

void DoTaskButtonTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _running = true;
  CreateCanvas();
  _coroutineHandler->ActionAfterDelay(_tutorialConfigs->doTaskButtonTutorialConfig.initialDelay,
                                     WhileAlive([this] { ShowArrow(); }));
}

void DoTaskButtonTutorial::ShowArrow() {
  TutorialCanvasController* canvas = Canvas();
  // The tutorial may have ended during the delay; without this check, listeners would be added
  // after End had already cleared them.
  if (!_running || canvas == nullptr) return;
  const auto& config = _tutorialConfigs->doTaskButtonTutorialConfig;
  // Without a localization helper the left-to-right position is used.
  const bool rtl = _localizationHelper != nullptr && _localizationHelper->IsCurrentLocaleRtl();
  canvas->ShowArrow(rtl ? config.taskButtonArrowPositionRtl : config.taskButtonArrowPositionLtr, {0.5f, 0.5f},
                    {0.5f, 0.5f}, config.taskButtonArrowAngle, 1);
  for (gui::Button* button : engine::Engine::Current().FindObjectsOfType<gui::Button>()) {
    if (button->transform().IsChildOf(canvas->transform())) continue;  // the overlay's own catchers
    const std::uint64_t id = button->onClick.Add([this] {
      if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStep(11);
      End();
    });
    // Each button is kept as a handle with its listener id, because it may be gone by the time End
    // removes the listeners; a handle that yields null is skipped.
    _listened.emplace_back(engine::Ref<gui::Button>(button), id);
  }
  _taskListClose = _taskData->OnTaskListClose.Add([this] {
    // Set before End, since End runs the completion callback and whatever that starts should
    // already find the flag raised.
    _metaSceneData->ShouldShowPlayButtonTutorial = true;
    End();
  });
}

void DoTaskButtonTutorial::End() {
  if (!_running) return;
  _running = false;
  if (TutorialCanvasController* canvas = Canvas()) canvas->HideArrow(1);
  for (auto& [button, id] : _listened)
    if (gui::Button* b = button.Get()) b->onClick.Remove(id);
  _listened.clear();
  if (_taskListClose != 0) _taskData->OnTaskListClose.Remove(_taskListClose);
  // Zero stands for no subscription, so End can run before ShowArrow has subscribed.
  _taskListClose = 0;
  FinishTutorial();
}

void DoTaskButtonTutorial::FinishTutorial() {
  _running = false;
  // The done flag is stored before the manager and the completion callback get control, so a
  // HasCondition check made from there already fails.
  _playerPrefsManager->MetaGameData->SetIsDoTaskButtonTutorialDone(true);
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
