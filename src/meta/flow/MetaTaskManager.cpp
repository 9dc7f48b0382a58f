/*
 * Fills in the hooks of TaskManager with star payment, saved progress and map reactions for the
 * story map. Inject must run first, then InitializeTaskManager, since the methods use the injected
 * pointers directly; only analytics is checked for null. Progress is read from and written to
 * TasksData on demand, so no second copy is kept here. Variation choices take two routes: through
 * MapData while a task runs, and into the save or the map objects manager once committed.
 * OnTaskDone ends a task by handing control to a waiting action, the task list or the Default
 * state.
 */
#include "meta/flow/MetaTaskManager.h"

#include "app/services/MapData.h"
#include "economy/shop/ResourceManager.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "platform/engine/Engine.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

void MetaTaskManager::Inject(di::Injector& in) {
  in(_taskData)(_taskModelManager)(_resourceManager)(_playerPrefsManager)(_metaGameStateManager)(_popupManager)(
      _metaSceneData)(_dayManager)(_tutorialConfigs)(_mapData)(_mapObjectsManager);
  // May stay null: the two analytics hooks return early in that case, while the pointers requested
  // above are dereferenced without a check.
  in.Optional(_analytics);
  in.Optional(_redesignTabManager);
}

void MetaTaskManager::InitializeTaskManager() {
  // The flag is set before any work, so a repeated or nested call returns at once. SafetyCheck
  // precedes Init so that Init starts from the adjusted task number.
  if (_isInitialized) return;
  _isInitialized = true;
  SafetyCheck();
  Init();
}

void MetaTaskManager::SafetyCheck() {
  // Any negative number becomes -1, while 0 and above are kept. At level 3, a stored -2 turns into
  // -1; at level 2 it stays -2.
  if (_playerPrefsManager->CoreGameData->CurrentLevel() >= 3 && GetLastDoneTaskNumber() < 0) SetLastDoneTaskNumber(-1);
}

// The base class handles the end of the task first, then exactly one follow-up is picked: a
// waiting action wins over the task list, and the list wins over going back to Default. A null
// model is logged, yet the follow-up still runs, so the map is not left waiting.
void MetaTaskManager::OnTaskDone(const TaskModel* taskModel, bool showTaskList) {
  TaskManager::OnTaskDone(taskModel, showTaskList);
  if (taskModel != nullptr) {
    SetTaskFinishData(*taskModel);
  } else {
    // The number comes from the task held in _taskData, as the argument is null here; 0 is logged
    // when that is null too.
    const int number = _taskData->TaskModel != nullptr ? _taskData->TaskModel->number : 0;
    core::Log::Error("Task model: " + std::to_string(number) + " is null!");
  }
  if (_taskData->OnTaskCompleteAction) {
    // The action runs once. It is moved out and the field emptied before the call, so an action
    // that sets a new OnTaskCompleteAction does not have it wiped afterwards.
    auto action = std::move(_taskData->OnTaskCompleteAction);
    _taskData->OnTaskCompleteAction = nullptr;
    action();
  } else if (showTaskList) {
    ShowTaskList();
  } else if (_metaGameStateManager->CurrentState() != MetaSceneState::Default) {
    _metaGameStateManager->ChangeState(MetaSceneState::Default);
  }
  // The heads-up display moves back in, the task-list slider and the avatar unlocks follow their features.
}

void MetaTaskManager::ShowTaskList() {
  // Without a task list on this map the task ends on the idle map, never held in Task.
  if (!_popupManager->QueuePopupNext<TaskListPopupHandler>(false)) {
    if (_metaGameStateManager->CurrentState() != MetaSceneState::Default)
      _metaGameStateManager->ChangeState(MetaSceneState::Default);
    return;
  }
  // The list has to be queued by this point: the open popup is closed to make room, and the next
  // call shows what is waiting.
  if (PopupHandler* current = _popupManager->GetCurrentPopup()) current->Close();
  _popupManager->ShowRemainingPopups();
}

int MetaTaskManager::GetLastDoneTaskNumber() { return _playerPrefsManager->TasksData->LastDoneTaskNumber(); }

void MetaTaskManager::SetLastDoneTaskNumber(int value) { _playerPrefsManager->TasksData->SetLastDoneTaskNumber(value); }

const std::vector<int>& MetaTaskManager::GetOutOfOrderDoneTasks() {
  return _playerPrefsManager->TasksData->OutOfOrderDoneTasks();
}

const std::vector<int>& MetaTaskManager::GetInCompleteDoublePartTasks() {
  return _playerPrefsManager->TasksData->IncompleteDoublePartTasks();
}

int MetaTaskManager::GetRelatedResourceCount() { return _playerPrefsManager->ResourcesData->Stars(); }

bool MetaTaskManager::IsRelatedTaskContext(TaskContext taskContext) {
  return taskContext == TaskContext::MetaGameStory || taskContext == TaskContext::Instagram;
}

void MetaTaskManager::StartContextTask(const TaskModel& taskModel) {
  // Both tutorial flags are written before the state change, so whatever reacts to entering Task
  // already sees the new values.
  if (taskModel.number == _tutorialConfigs->mapsTutorialConfig.unlockTaskNumber)
    _playerPrefsManager->MetaGameData->SetIsMapsPart1TutorialDone(false);
  _metaSceneData->ShouldShowPlayButtonTutorial = false;
  _metaGameStateManager->ChangeState(MetaSceneState::Task);
}

void MetaTaskManager::AddIncompleteTask(int taskNumber) { _playerPrefsManager->TasksData->AddIncompleteTask(taskNumber); }

void MetaTaskManager::RemoveIncompleteTask(int taskNumber) {
  _playerPrefsManager->TasksData->RemoveIncompleteTask(taskNumber);
}

void MetaTaskManager::AddOutOfOrderDoneTask(const TaskModel& taskModel) {
  _playerPrefsManager->TasksData->AddOutOfOrderTask(taskModel.number);
}

void MetaTaskManager::RemoveOutOfOrderDoneTask(int taskNumber) {
  _playerPrefsManager->TasksData->RemoveOutOfOrderDoneTask(taskNumber);
}

// Spends the same stars that GetRelatedResourceCount reports as the balance.
void MetaTaskManager::ConsumeTaskResource(const TaskPart& taskPart) { _resourceManager->ConsumeStar(taskPart.stars); }

void MetaTaskManager::SetOnTaskDoneTutorialData(const TaskModel& taskModel) {
  // Finishing task 7 raises the play button flag, and starting the next task lowers it again in
  // StartContextTask. The task list flag from task 8 is not lowered in this class.
  if (taskModel.number == 7) _metaSceneData->ShouldShowPlayButtonTutorial = true;
  if (taskModel.number == 8) _metaSceneData->ShouldShowTaskListButtonTutorial = true;
}

void MetaTaskManager::DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(const TaskPart& taskPart) {
  // Passes on the stars of this one part, not the sum for a two-part task.
  _dayManager->UpdateStars(taskPart.stars);
}

void MetaTaskManager::DoOnTaskDoneContextSpecific() { _dayManager->CheckForGoingToNextDay(); }

int MetaTaskManager::GetObjectVariationIndex(const std::string& objectName) {
  return _playerPrefsManager->MetaGameData->GetObjectVariation(objectName);
}

// Commits what was held during the task. Unlocks go first, so an extra variation both unlocked and
// chosen in one task is known before it is selected. Both lists are emptied at the end, otherwise
// the next commit would apply them again.
void MetaTaskManager::SetSelectedVariationsData() {
  for (const app::ObjectUnlockedVariationsData& unlocked : _mapData->UnlockedExtraVariations)
    for (const std::string& id : unlocked.ExtraVariationIds) _mapObjectsManager->AddUnlockedExtraVariation(unlocked.ObjectName, id);
  for (const app::ObjectSelectedVariationData& choice : _mapData->SelectedVariations) {
    // The argument type picks the overload: a string id for an extra variation, an int for a
    // regular one. Passing false commits the choice; true would send it back to MapData.
    if (choice.IsExtraVariation) SetObjectVariation(choice.ObjectName, choice.ExtraVariationId, false);
    else SetObjectVariation(choice.ObjectName, choice.VariationIndex, false);
  }
  _mapData->SelectedVariations.clear();
  _mapData->UnlockedExtraVariations.clear();
}

// Within a task the choice is only parked in MapData, so index 2 is held as (2, false, "") and the
// save stays untouched. Outside a task the extra variation is removed before the index is saved,
// so the two kinds do not compete for the object.
void MetaTaskManager::SetObjectVariation(const std::string& objectName, int variationIndex, bool isRunningInTask) {
  if (isRunningInTask) {
    _mapData->SetObjectSelectedVariation(objectName, variationIndex, false, "");
    return;
  }
  _mapObjectsManager->RemoveExtraVariation(objectName);
  _playerPrefsManager->MetaGameData->SetObjectVariation(objectName, variationIndex);
}

void MetaTaskManager::SetObjectVariation(const std::string& objectName, const std::string& extraVariationId,
                                         bool isRunningInTask) {
  // The index -1 is a filler: the true flag tells the commit to read the id instead.
  if (isRunningInTask) _mapData->SetObjectSelectedVariation(objectName, -1, true, extraVariationId);
  else _mapObjectsManager->ChooseExtraVariation(objectName, extraVariationId);
}

bool MetaTaskManager::HasObjectVariation(const std::string& objectName) {
  return _playerPrefsManager->MetaGameData->HasObjectVariation(objectName);
}

std::vector<const TaskModel*> MetaTaskManager::GetAllTasks() { return _taskModelManager->GetAllMetaGameTasks(); }

namespace {

// The map object the tasks know by `objectName`, also as a clone; null when this map does not hold it.
ObjectController* FindObject(const std::string& objectName) {
  // Engine::Current is only asked for once an engine is known to exist.
  if (!engine::Engine::HasCurrent()) return nullptr;
  // Searches the facades anew on each call, so no pointer is kept that could outlive its object. A
  // facade with the right name but no controller is passed over, and the search goes on to the
  // next match.
  for (ObjectFacade* facade : engine::Engine::Current().FindObjectsOfType<ObjectFacade>())
    if (facade->ConfiguredName() == objectName && facade->objectController) return facade->objectController;
  return nullptr;
}

}  // namespace

void MetaTaskManager::DoNewTaskProgressionAnalytics() {
  if (!_analytics) return;
  // A new task is reported by its first part, hence the fixed true and firstPart.stars. Null
  // entries are skipped.
  for (const TaskModel* task : _taskData->NewTasks)
    if (task) _analytics->MetaProgress().TaskReady({task->number, static_cast<int>(task->context), true, task->firstPart.stars});
}

void MetaTaskManager::DoTaskDoneProgressionAnalytics(const TaskModel& taskModel, const TaskPart& taskPart) {
  if (!_analytics) return;
  // The part is recognised by address, not by content, so taskPart must refer into taskModel
  // itself; a copy of the first part would be reported as not the first.
  _analytics->MetaProgress().TaskDone(
      {taskModel.number, static_cast<int>(taskModel.context), &taskPart == &taskModel.firstPart, taskPart.stars});
}

void MetaTaskManager::SetStepsDoneFlags(const std::string& objectName) {
  // Does nothing when the object is not on this map, as does SetNormalObjectState.
  if (ObjectController* object = FindObject(objectName)) object->SetStepsDoneFlags();
}

void MetaTaskManager::SetNormalObjectState(const std::string& objectName) {
  if (ObjectController* object = FindObject(objectName)) object->SetNormalObjectState();
}

}  // namespace tilvane::meta
