/*
 * Takes a task from its start to the record of its finish. The DoTask overloads find a model and
 * lead to StartTask, which checks it, writes the part to play into the shared TaskData and hands
 * over to the subclass. Once the part has been played, SetTaskFinishData settles price and reward,
 * moves the number through the progress lists the subclass keeps and refreshes the offered tasks.
 * Init has to come first, because the list methods work from the models it loads.
 */
#include "meta/map/tasks/TaskManager.h"

#include <algorithm>

#include "app/config/ShopItem.h"
#include "economy/shop/ResourceManager.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/core/Log.h"

namespace tilvane::meta {

namespace {

bool Contains(const std::vector<int>& list, int number) {
  return std::find(list.begin(), list.end(), number) != list.end();
}

void RemoveModel(std::vector<const TaskModel*>& list, const TaskModel& model) {
  // Entries match by number, not by pointer, and a number that is not in the list leaves it as it
  // was.
  std::erase_if(list, [&](const TaskModel* entry) { return entry->number == model.number; });
}

}  // namespace

void TaskManager::DoTask(int taskNumber, TaskContext taskContext, Action onComplete) {
  const TaskModel* model = GetTask(taskNumber, taskContext);
  if (model == nullptr) {
    // The callback runs on this path too, so a caller waiting for it still goes on; the test is
    // needed because calling an empty std::function throws.
    if (onComplete) onComplete();
    core::Log::Error("Task model: " + std::to_string(taskNumber) + " is not found");
    return;
  }
  StartTask(*model, std::move(onComplete));
}

void TaskManager::DoTask(const TaskModel& taskModel, bool, Action onComplete) {
  StartTask(taskModel, std::move(onComplete));
}

void TaskManager::DoTask(int taskNumber, bool, TaskContext taskContext, Action onComplete, bool ignoreLimit) {
  // The caller's ignoreLimit reaches the lookup here, while the overload without that parameter
  // goes through GetTask, which fixes it to false.
  const TaskModel* model = _taskModelManager->GetTaskModel(taskNumber, taskContext, ignoreLimit);
  if (model == nullptr) {
    if (onComplete) onComplete();
    core::Log::Error("Task model: " + std::to_string(taskNumber) + " is not found");
    return;
  }
  StartTask(*model, std::move(onComplete));
}

TaskModelRules TaskManager::GetTaskModelRules() { return _taskData->GetTaskModelRules(); }

void TaskManager::StartTask(const TaskModel& taskModel, Action onComplete) {
  // The check comes before any write to TaskData, so a refused model leaves the data of the
  // previous task untouched.
  const std::vector<std::string> faults = CheckTaskModel(taskModel, GetTaskModelRules());
  if (!faults.empty()) {
    std::string message = "Task model: " + std::to_string(taskModel.number) + " is not played:";
    for (const std::string& fault : faults) message += "\n  " + fault;
    core::Log::Error(message);
    if (onComplete) onComplete();
    return;
  }
  TaskData& data = *_taskData;
  data.OnTaskCompleteAction = std::move(onComplete);
  // TaskData keeps bare pointers to the model and its part, so the model must outlive the run.
  data.TaskModel = &taskModel;
  // For example, double-part task 12 plays its first part while 12 is not in the incomplete list
  // and its second part once it is. A single-part task always plays firstPart.
  data.IsSecondPart = taskModel.isDoublePart && Contains(GetInCompleteDoublePartTasks(), taskModel.number);
  data.TaskPart = data.IsSecondPart ? &taskModel.secondPart : &taskModel.firstPart;
  // Comes last because the subclass may read the fields set above as soon as it takes over.
  StartContextTask(taskModel);
}

void TaskManager::SetTaskFinishData(int taskNumber) { SetTaskFinishData(GetTask(taskNumber)); }

void TaskManager::SetTaskFinishData(int taskNumber, TaskContext taskContext) {
  const TaskModel* model = GetTask(taskNumber, taskContext);
  if (model == nullptr) {
    core::Log::Error("Task model: " + std::to_string(taskNumber) + " is not found");
    return;
  }
  SetTaskFinishData(*model);
}

void TaskManager::SetTaskFinishData(const TaskModel& taskModel) {
  const int number = taskModel.number;
  // Decided once, before the incomplete list changes below; asked again after
  // RemoveIncompleteTask, the same test would pick the first part.
  const bool secondPart = taskModel.isDoublePart && Contains(GetInCompleteDoublePartTasks(), number);
  const TaskPart& part = secondPart ? taskModel.secondPart : taskModel.firstPart;
  ConsumeTaskResource(part);
  if (part.hasCoinReward) {
    app::ShopItem coins;
    coins.ResourceType = app::ResourceType::Coin;
    coins.Count = part.coinReward;
    _resourceManager->GrantItem(coins);
  }
  DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(part);
  if (taskModel.context == TaskContext::Scenario) return;  // paid and rewarded, never recorded

  if (taskModel.isDoublePart) {
    // After a first part the task is not done yet, so it returns here and stays among the current
    // and not-done tasks, with the done numbers unchanged.
    if (!secondPart) {
      AddIncompleteTask(number);
      _taskData->IncompleteTasks.push_back(&taskModel);
      return;
    }
    RemoveIncompleteTask(number);
    RemoveModel(_taskData->IncompleteTasks, taskModel);
  }

  if (number == GetLastDoneTaskNumber() + 1 || number == 1) {
    SetLastDoneTaskNumber(number);
    // Closes the gap the new number filled. With last done 5 and 7 and 8 out of order, finishing 6
    // raises the number to 6, then 7, then 8, and takes 7 and 8 off the list. The number is raised
    // before the entry is removed, so a task counts as done throughout.
    while (Contains(GetOutOfOrderDoneTasks(), GetLastDoneTaskNumber() + 1)) {
      SetLastDoneTaskNumber(GetLastDoneTaskNumber() + 1);
      RemoveOutOfOrderDoneTask(GetLastDoneTaskNumber());
    }
  } else {
    AddOutOfOrderDoneTask(taskModel);
  }

  // Both removals must precede UpdateTaskList, which does not test whether a task itself is done:
  // one left in _notDoneTasks but gone from CurrentTasks could be listed as new.
  RemoveModel(_taskData->CurrentTasks, taskModel);
  RemoveModel(_notDoneTasks, taskModel);
  if ((taskModel.context == TaskContext::MetaGameStory || taskModel.context == TaskContext::FashionGame) && number > 0)
    _taskData->OldTasks.push_back(&taskModel);
  DoOnTaskDoneContextSpecific();
  UpdateTaskList();
  SetOnTaskDoneTutorialData(taskModel);
  DoTaskDoneProgressionAnalytics(taskModel, part);
  for (const std::string& name : GetTaskPartObjectNames(part)) SetStepsDoneFlags(name);
  SetSelectedVariationsData();
}

void TaskManager::OnTaskDone(const TaskModel* taskModel, bool) {
  if (taskModel != nullptr && _redesignTabManager != nullptr) _redesignTabManager->CheckCardUnlock(taskModel->number);
}

bool TaskManager::IsDone(int number, int lastDone, const std::vector<int>& outOfOrder) const {
  // With last done 5 and 8 out of order, 4 and 8 are done, but 6 and 7 are not.
  return number <= lastDone || Contains(outOfOrder, number);
}

bool TaskManager::IsTaskDone(int taskNumber) {
  return IsDone(taskNumber, GetLastDoneTaskNumber(), GetOutOfOrderDoneTasks());
}

bool TaskManager::IsTaskIncomplete(int taskNumber) { return Contains(GetInCompleteDoublePartTasks(), taskNumber); }

void TaskManager::ResetTasks(TaskContext context) {
  // Takes back out-of-order entries only; a task at or below the last done number still counts as
  // done. The offered lists are not rebuilt here.
  for (const TaskModel* model : _taskModels)
    if (model->context == context && Contains(GetOutOfOrderDoneTasks(), model->number))
      RemoveOutOfOrderDoneTask(model->number);
}

void TaskManager::SetTaskObjectState(int taskNumber) {
  const TaskModel& model = GetTask(taskNumber);
  // Covers the objects of both parts, whatever the saved progress says.
  for (const TaskPart* part : {&model.firstPart, &model.secondPart})
    for (const std::string& name : GetTaskPartObjectNames(*part)) SetNormalObjectState(name);
}

void TaskManager::SetTaskObjectState(int taskNumber, TaskContext taskContext) {
  const TaskModel* model = GetTask(taskNumber, taskContext);
  if (model == nullptr) return;
  for (const TaskPart* part : {&model->firstPart, &model->secondPart})
    for (const std::string& name : GetTaskPartObjectNames(*part)) SetNormalObjectState(name);
}

const TaskModel* TaskManager::GetTask(int number, TaskContext taskContext) {
  return _taskModelManager->GetTaskModel(number, taskContext, false);
}

const TaskModel& TaskManager::GetTask(int number) { return _taskModelManager->GetTaskModel(number); }

const TaskModel* TaskManager::GetTaskModel(int taskNumber, TaskContext taskContext, bool ignoreLimit) {
  return _taskModelManager->GetTaskModel(taskNumber, taskContext, ignoreLimit);
}

const TaskModel& TaskManager::GetTaskModel(int taskNumber) { return _taskModelManager->GetTaskModel(taskNumber); }

const TaskModel* TaskManager::GetLastTaskModel(TaskContext context) { return _taskModelManager->GetLastTask(context); }

std::vector<const TaskModel*> TaskManager::GetAllTasksOfContext(std::span<const TaskContext> contexts) {
  return _taskModelManager->GetAllTasksOfContext(contexts);
}

std::vector<std::string> TaskManager::GetTaskPartObjectNames(const TaskPart& taskPart) {
  std::vector<std::string> names;
  // Names come out in step order, and an object changed by two steps appears twice.
  for (const TaskStep& step : taskPart.steps)
    if (step.type == TaskStepType::ObjectTransformation)
      for (const ObjectTransformStepData& entry : step.objectsToTransformData) names.push_back(entry.objectToTransform);
  return names;
}

void TaskManager::Init() {
  // SetupTaskLists filters _taskModels, so the models must be loaded before it runs.
  _taskModels = GetAllTasks();
  SetupTaskLists();
}

void TaskManager::SetupTaskLists() {
  const int lastDone = GetLastDoneTaskNumber();
  // A copy, so the whole pass judges tasks against one state of the progress.
  const std::vector<int> outOfOrder = GetOutOfOrderDoneTasks();
  _notDoneTasks.clear();
  for (const TaskModel* model : _taskModels)
    if (model->number > lastDone && !Contains(outOfOrder, model->number)) _notDoneTasks.push_back(model);
  _taskData->CurrentTasks.clear();
  for (const TaskModel* model : _notDoneTasks) {
    // A task without dependencies is ready at once, since all_of is true for an empty range.
    const bool ready = std::all_of(model->dependencies.begin(), model->dependencies.end(),
                                   [&](int dependency) { return IsDone(dependency, lastDone, outOfOrder); });
    if (ready && IsRelatedTaskContext(model->context)) _taskData->CurrentTasks.push_back(model);
  }
  CheckTaskListButtonNotifBadge();
}

void TaskManager::UpdateTaskList() {
  const int lastDone = GetLastDoneTaskNumber();
  const std::vector<int> outOfOrder = GetOutOfOrderDoneTasks();
  TaskData& data = *_taskData;
  // NewTasks holds the result of the latest pass only, and is filled before the analytics and
  // badge hooks run.
  data.NewTasks.clear();
  for (const TaskModel* model : _notDoneTasks) {
    const bool ready = std::all_of(model->dependencies.begin(), model->dependencies.end(),
                                   [&](int dependency) { return IsDone(dependency, lastDone, outOfOrder); });
    // A task already on offer is not new. CurrentTasks is only read here, so a task stays new on
    // later passes until it is added there.
    const bool current = std::any_of(data.CurrentTasks.begin(), data.CurrentTasks.end(),
                                     [&](const TaskModel* entry) { return entry->number == model->number; });
    if (ready && !current && IsRelatedTaskContext(model->context) && model->number > 0) data.NewTasks.push_back(model);
  }
  DoNewTaskProgressionAnalytics();
  CheckTaskListButtonNotifBadge();
}

}  // namespace tilvane::meta
