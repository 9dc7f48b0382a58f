// The bookkeeper of the renovation game: which tasks are done and which are offered, starting a task, and
// recording a finished part (price, coin reward, progress, lists, object flags, chosen variations). The
// algorithms live here; a subclass binds them to its contexts, its currency and its saved progress.
//
// A task number n is done when n is at most the last done number or is in the out-of-order list; a
// double-part task whose first part is done is in the incomplete list. The price is not tested when a task
// starts (the task list offers a part only when the player can pay); it is taken when the part ends.
// Main thread.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "meta/map/tasks/TaskModel.h"
#include "meta/map/tasks/TaskModelCheck.h"

namespace tilvane::economy {
class ResourceManager;
}

namespace tilvane::meta {

class RedesignTabManager;
class TaskData;
class TaskModelManager;

class TaskManager {
 public:
  using Action = std::function<void()>;

  virtual ~TaskManager() = default;

  virtual void Initialize() {}
  // Once per manager; later calls do nothing.
  virtual void InitializeTaskManager() = 0;

  // By number: a story task beyond the build's limit runs onComplete at once and logs an error.
  void DoTask(int taskNumber, TaskContext taskContext, Action onComplete);
  // The part follows from the saved progress; isFirstPart is not read.
  void DoTask(const TaskModel& taskModel, bool isFirstPart, Action onComplete);
  void DoTask(int taskNumber, bool isLocalized, TaskContext taskContext, Action onComplete, bool ignoreLimit);
  // A model that fails its check (TaskModelCheck.h) is not played: the faults are logged and onComplete runs.
  void StartTask(const TaskModel& taskModel, Action onComplete);

  void SetTaskFinishData(const TaskModel& taskModel);
  void SetTaskFinishData(int taskNumber);
  void SetTaskFinishData(int taskNumber, TaskContext taskContext);
  // The script of the running part has ended.
  virtual void OnTaskDone(const TaskModel* taskModel, bool showTaskList);

  bool IsTaskDone(int taskNumber);
  bool IsTaskIncomplete(int taskNumber);
  void ResetTasks(TaskContext context);
  void SetTaskObjectState(int taskNumber);
  void SetTaskObjectState(int taskNumber, TaskContext taskContext);

  virtual int GetLastDoneTaskNumber() = 0;
  virtual void SetLastDoneTaskNumber(int value) = 0;
  virtual const std::vector<int>& GetOutOfOrderDoneTasks() = 0;
  virtual const std::vector<int>& GetInCompleteDoublePartTasks() = 0;
  virtual int GetRelatedResourceCount() = 0;
  virtual bool IsRelatedTaskContext(TaskContext taskContext) = 0;

  virtual int GetObjectVariationIndex(const std::string& objectName) = 0;
  virtual void SetObjectVariation(const std::string& objectName, int variationIndex, bool isRunningInTask) = 0;
  virtual void SetObjectVariation(const std::string& objectName, const std::string& extraVariationId,
                                  bool isRunningInTask) = 0;
  virtual bool HasObjectVariation(const std::string& objectName) = 0;

  const TaskModel* GetTask(int number, TaskContext taskContext);
  const TaskModel& GetTask(int number);
  virtual std::vector<const TaskModel*> GetAllTasks() = 0;
  int GetAllTasksCount() { return static_cast<int>(GetAllTasks().size()); }
  const TaskModel* GetTaskModel(int taskNumber, TaskContext taskContext, bool ignoreLimit);
  const TaskModel& GetTaskModel(int taskNumber);
  const TaskModel* GetLastTaskModel(TaskContext context);
  std::vector<const TaskModel*> GetAllTasksOfContext(std::span<const TaskContext> contexts);

  // The names every ObjectTransformation step of the part changes, in order.
  static std::vector<std::string> GetTaskPartObjectNames(const TaskPart& taskPart);

  TaskData& Data() { return *_taskData; }

 protected:
  // Lists the manager's tasks and the tasks offered now.
  void Init();
  void SetupTaskLists();
  void UpdateTaskList();
  bool IsDone(int number, int lastDone, const std::vector<int>& outOfOrder) const;

  virtual void CheckTaskListButtonNotifBadge() {}
  virtual void DoNewTaskProgressionAnalytics() {}
  virtual void DoTaskDoneProgressionAnalytics(const TaskModel&, const TaskPart&) {}
  virtual void StartContextTask(const TaskModel& taskModel) = 0;
  // The story map checks its maps and objects; a context without map objects checks types and addresses only.
  virtual TaskModelRules GetTaskModelRules();
  virtual void AddIncompleteTask(int taskNumber) = 0;
  virtual void RemoveIncompleteTask(int taskNumber) = 0;
  virtual void AddOutOfOrderDoneTask(const TaskModel& taskModel) = 0;
  virtual void RemoveOutOfOrderDoneTask(int taskNumber) = 0;
  virtual void ConsumeTaskResource(const TaskPart& taskPart) = 0;
  virtual void SetOnTaskDoneTutorialData(const TaskModel&) {}
  virtual void DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(const TaskPart&) {}
  virtual void DoOnTaskDoneContextSpecific() {}
  virtual void SetSelectedVariationsData() {}
  // The map object of a finished part's step, found by name (then with "(Clone)"), is marked renovated.
  virtual void SetStepsDoneFlags(const std::string& /*objectName*/) {}
  // The map object is shown in its renovated look without its script.
  virtual void SetNormalObjectState(const std::string& /*objectName*/) {}

  TaskData* _taskData = nullptr;
  TaskModelManager* _taskModelManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  RedesignTabManager* _redesignTabManager = nullptr;
  bool _isInitialized = false;
  std::vector<const TaskModel*> _taskModels;
  std::vector<const TaskModel*> _notDoneTasks;
};

}  // namespace tilvane::meta
