/*
 * Connects the shared task flow of TaskManager to the fashion game. The storage hooks read and
 * write the saved FashionData, and the resource hooks use the player's cash. StartContextTask
 * locks the scene and opens the task's room; OnTaskDone runs the base handling, reports missions,
 * moves to the next state and then lifts the rotation lock. Inject must run before the other
 * methods that use the injected managers.
 */
#include "meta/map/tasks/FashionTaskManager.h"

#include "economy/shop/ResourceManager.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/core/Log.h"
#include "analytics/NotificationManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/di/Injector.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/RoomMenuController.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {

void FashionTaskManager::Inject(di::Injector& in) {
  // The task data, model manager and resource manager are not declared in this class; they are
  // inherited members filled here along with its own.
  in(_taskData)(_taskModelManager)(_resourceManager)(_playerPrefsManager)(_fashionGameStateManager)(
      _fashionSceneData)(_fashionHudController)(_roomMenuController);
  // These may stay null, so the code below tests the notification and mission managers before
  // using them.
  in.Optional(_redesignTabManager)
      .Optional(_notificationManager)
      .Optional(_squidGameMissionsManager)
      .Optional(_newSquidGameMissionsManager);
}

void FashionTaskManager::InitializeTaskManager() {
  // The flag is set before Init runs, so a repeated or nested call returns at once and Init is
  // entered a single time.
  if (_isInitialized) return;
  _isInitialized = true;
  Init();
}

void FashionTaskManager::OnTaskDone(const TaskModel* taskModel, bool showTaskList) {
  // The base gets false whatever showTaskList says, because the state to show next is chosen
  // further down.
  TaskManager::OnTaskDone(taskModel, false);
  if (taskModel != nullptr) {
    SetTaskFinishData(*taskModel);
    if (_squidGameMissionsManager) _squidGameMissionsManager->HandleFashionMission(taskModel->number);
    if (_newSquidGameMissionsManager) _newSquidGameMissionsManager->HandleFashionMission(taskModel->number);
  } else {
    // With a null model the log names the task still held in the task data, or 0 when there is
    // none. The method then carries on, so the scene still leaves the task.
    const int number = _taskData->TaskModel != nullptr ? _taskData->TaskModel->number : 0;
    core::Log::Error("Task model: " + std::to_string(number) + " is null!");
  }
  if (_taskData->OnTaskCompleteAction) {
    // The action is moved out and its slot cleared before the call, so an action that stores a new
    // one does not have it wiped afterwards. When an action exists, showTaskList has no effect
    // here.
    auto action = std::move(_taskData->OnTaskCompleteAction);
    _taskData->OnTaskCompleteAction = nullptr;
    action();
  } else {
    _fashionGameStateManager->ChangeState(showTaskList ? side_games::FashionState::TaskList
                                                       : side_games::FashionState::Default);
  }
  _fashionHudController->MoveInObjects();
  _roomMenuController->UnlockRooms();
  _fashionSceneData->LockRotation = false;
}

void FashionTaskManager::StartContextTask(const TaskModel& taskModel) {
  // Both flags are set before the state changes, so whatever the change triggers already sees
  // them.
  _fashionSceneData->IgnoreMovingInObjects = true;
  _fashionSceneData->LockRotation = true;
  _fashionGameStateManager->ChangeState(side_games::FashionState::Task);
  // The task's custom number selects the room; the cast drops any fraction.
  _roomMenuController->ChangeRoom(static_cast<int>(taskModel.customNumberParameter));
}

int FashionTaskManager::GetLastDoneTaskNumber() { return _playerPrefsManager->FashionData->LastDoneTaskNumber(); }

void FashionTaskManager::SetLastDoneTaskNumber(int value) { _playerPrefsManager->FashionData->SetLastDoneTaskNumber(value); }

const std::vector<int>& FashionTaskManager::GetOutOfOrderDoneTasks() {
  return _playerPrefsManager->FashionData->OutOfOrderDoneTasks();
}

const std::vector<int>& FashionTaskManager::GetInCompleteDoublePartTasks() {
  return _playerPrefsManager->FashionData->IncompleteDoublePartTasks();
}

int FashionTaskManager::GetRelatedResourceCount() { return _playerPrefsManager->ResourcesData->Cash(); }

void FashionTaskManager::AddIncompleteTask(int taskNumber) { _playerPrefsManager->FashionData->AddIncompleteTask(taskNumber); }

void FashionTaskManager::RemoveIncompleteTask(int taskNumber) {
  _playerPrefsManager->FashionData->RemoveIncompleteTask(taskNumber);
}

void FashionTaskManager::AddOutOfOrderDoneTask(const TaskModel& taskModel) {
  _playerPrefsManager->FashionData->AddOutOfOrderTask(taskModel.number);
}

void FashionTaskManager::RemoveOutOfOrderDoneTask(int taskNumber) {
  _playerPrefsManager->FashionData->RemoveOutOfOrderDoneTask(taskNumber);
}

// A part's star count is its price in cash: a part with 3 stars takes 3 cash, from the balance
// GetRelatedResourceCount reports.
void FashionTaskManager::ConsumeTaskResource(const TaskPart& taskPart) { _resourceManager->ConsumeCash(taskPart.stars); }

void FashionTaskManager::DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(const TaskPart&) {
  // An ordinary part moves the saved progress bar number on by one, say from 4 to 5; a tutorial
  // part leaves it at 4. The flag is cleared at the end, after this test, so the exemption covers
  // one part.
  if (!_fashionSceneData->IsTutorialTask) {
    storage::FashionData& saved = *_playerPrefsManager->FashionData;
    saved.SetLastDoneTaskNumberInProgressBar(saved.LastDoneTaskNumberInProgressBar() + 1);
  }
  if (_notificationManager != nullptr) _notificationManager->ScheduleNotificationsNow();
  _fashionSceneData->IsTutorialTask = false;
}

int FashionTaskManager::GetObjectVariationIndex(const std::string& objectName) {
  return _playerPrefsManager->FashionData->GetObjectVariation(objectName);
}

// The unnamed flag is ignored: the variation is saved whether or not a task is running.
void FashionTaskManager::SetObjectVariation(const std::string& objectName, int variationIndex, bool) {
  _playerPrefsManager->FashionData->SetObjectVariation(objectName, variationIndex);
}

bool FashionTaskManager::HasObjectVariation(const std::string& objectName) {
  return _playerPrefsManager->FashionData->HasObjectVariation(objectName);
}

std::vector<const TaskModel*> FashionTaskManager::GetAllTasks() {
  const TaskContext fashion[] = {TaskContext::FashionGame};
  return _taskModelManager->GetAllTasksOfContext(fashion);
}

}  // namespace tilvane::meta
