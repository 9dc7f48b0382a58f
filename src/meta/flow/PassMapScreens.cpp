/*
 * Answers the passes' requests with the map scene's own managers. Initialize attaches this object
 * to both pass managers and Dispose detaches it. Between the two, calls for popups, tasks,
 * previews and rewards are forwarded to optional collaborators, and where a caller waits on a
 * callback, a missing collaborator leads straight to that callback. Task handles are the shared
 * state: GetSeasonPassTaskModel creates them, and PreviewTasks accepts no others.
 */
#include "meta/flow/PassMapScreens.h"

#include <exception>
#include <memory>
#include <string>

#include "app/services/LogHelper.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

// Gives the pass code a task number while keeping the map's own TaskModel reachable for previews.
class PassMapScreens::TaskHandle final : public live_events::IPassTaskModel {
 public:
  explicit TaskHandle(const TaskModel& model) : _model(&model) {}
  int TaskNumber() const override { return _model->number; }
  const TaskModel* Model() const { return _model; }

 private:
  // Not owned: the model has to outlive the handle, which is kept in _taskHandles.
  const TaskModel* _model;
};

// Defined here, where TaskHandle is complete; the header only declares it, and destroying the map
// of unique_ptr needs the full type.
PassMapScreens::PassMapScreens() = default;
PassMapScreens::~PassMapScreens() = default;

void PassMapScreens::Inject(di::Injector& in) {
  in.Optional(_seasonPassManager)
      .Optional(_rewardPassManager)
      .Optional(_stateManager)
      .Optional(_popupManager)
      .Optional(_taskManager)
      .Optional(_rewardsCanvasFactory)
      .Optional(_previewManager);
}

void PassMapScreens::Initialize() {
  if (_seasonPassManager) _seasonPassManager->AttachMap(this);
  if (_rewardPassManager) _rewardPassManager->AttachMap(this);
}

void PassMapScreens::Dispose() {
  if (_seasonPassManager) _seasonPassManager->DetachMap(this);
  if (_rewardPassManager) _rewardPassManager->DetachMap(this);
}

// Without a state manager the map never counts as being in its default state.
bool PassMapScreens::IsMapInDefaultState() const {
  return _stateManager && _stateManager->CurrentState() == MetaSceneState::Default;
}

// Every type other than RewardPass gets the season pass's finish popup.
void PassMapScreens::QueueFinishPopup(live_events::LiveEventType pass) {
  if (!_popupManager) return;
  if (pass == live_events::LiveEventType::RewardPass)
    _popupManager->ShowPopupLast<RewardPassFinishPopupHandler>();
  else
    _popupManager->ShowPopupLast<SeasonPassFinishPopupHandler>();
}

void PassMapScreens::DoSeasonPassTask(int taskNumber, std::function<void()> onComplete) {
  // Shared, so that a task that fails after it started still completes the card only once.
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  // The callback is moved out and the shared slot emptied before the call, so a repeated or nested
  // finish finds nothing to run. For example, if DoTask calls finish and then throws, the catch
  // block calls it again, yet onComplete runs once. An empty onComplete is skipped too.
  auto finish = [done] {
    if (!*done) return;
    auto action = std::move(*done);
    *done = nullptr;
    action();
  };
  // With no task manager the task completes immediately.
  if (!_taskManager) {
    finish();
    return;
  }
  try {
    _taskManager->DoTask(taskNumber, TaskContext::SeasonPass, finish);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[PassMapScreens]: the pass task " + std::to_string(taskNumber) +
                               " could not play: " + e.what());
    finish();
  }
}

bool PassMapScreens::IsTaskDone(int taskNumber) const { return _taskManager && _taskManager->IsTaskDone(taskNumber); }

void PassMapScreens::ResetSeasonPassTasks() {
  if (_taskManager) _taskManager->ResetTasks(TaskContext::SeasonPass);
}

// A failure is only logged, so the caller gets no sign that the task was left unmarked.
void PassMapScreens::MarkSeasonPassTaskDone(int taskNumber) {
  if (!_taskManager) return;
  try {
    _taskManager->SetTaskFinishData(taskNumber, TaskContext::SeasonPass);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[PassMapScreens]: the pass task " + std::to_string(taskNumber) +
                               " could not be marked done: " + e.what());
  }
}

// The same number gives the same pointer each time, which PreviewTasks relies on when it compares
// handles. A failed lookup returns null and is not stored, so a later request tries again.
const live_events::IPassTaskModel* PassMapScreens::GetSeasonPassTaskModel(int taskNumber) {
  if (const auto found = _taskHandles.find(taskNumber); found != _taskHandles.end()) return found->second.get();
  if (!_taskManager) return nullptr;
  const TaskModel* model = nullptr;
  try {
    model = _taskManager->GetTaskModel(taskNumber, TaskContext::SeasonPass, true);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[PassMapScreens]: no pass task " + std::to_string(taskNumber) + ": " + e.what());
  }
  if (!model) return nullptr;
  return _taskHandles.emplace(taskNumber, std::make_unique<TaskHandle>(*model)).first->second.get();
}

void PassMapScreens::PreviewTasks(const std::vector<const live_events::IPassTaskModel*>& tasks,
                                  const std::string& title, int blinkTaskNumber, std::function<void()> onFinish) {
  // Only this scene's handles are read back; anything else is left out.
  std::vector<const TaskModel*> models;
  for (const live_events::IPassTaskModel* task : tasks) {
    if (!task) continue;
    const auto found = _taskHandles.find(task->TaskNumber());
    // Matching the number is not enough: the pointer must be the stored handle itself, which is
    // what makes it sound to read its Model().
    if (found != _taskHandles.end() && found->second.get() == task) models.push_back(found->second->Model());
  }
  // Counts the named objects that resolve to a facade in the scene. If there are none, there is
  // nothing to preview, and onFinish is called right away so the caller can go on.
  int objects = 0;
  MapItemPreviewManager::VisitObjectNamesInTaskModels(models, [&objects](const ObjectTransformStepData& entry) {
    if (TaskStepManager::GetObjectFacade(entry.objectToTransform)) ++objects;
  });
  if (!_previewManager || objects == 0) {
    if (onFinish) onFinish();
    return;
  }
  // Blinking needs a non-negative number that already has a handle; -1, for instance, gives the
  // plain preview without PreviewZoom.
  const bool blinks = blinkTaskNumber >= 0 && _taskHandles.contains(blinkTaskNumber);
  if (blinks)
    _previewManager->PreviewWithBlink(models, title, {}, std::move(onFinish), blinkTaskNumber, PreviewZoom);
  else
    _previewManager->Preview(models, title, {}, std::move(onFinish));
}

void PassMapScreens::ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) {
  // The factory may be injected and still be unable to create, so both cases are checked.
  if (!_rewardsCanvasFactory || !_rewardsCanvasFactory->CanCreate()) {
    // Without a canvas (tools, narrow tests) the rewards count as seen.
    if (onClose) onClose();
    return;
  }
  _rewardsCanvasFactory->Create(items, std::move(onClose));
}

}  // namespace tilvane::meta
