// Stand-ins for the map scene's task bookkeeping, for tests of the views that call it: a task manager that
// records the variation choices it is given and answers from its own saved choices, and a step player that
// only keeps the fast-forward flags.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "meta/flow/TaskStepManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModelManager.h"

namespace tilvane::meta::fixtures {

// One recorded call, comparable as a whole through the defaulted equality, so a test can match the
// list of choices against expected values.
struct VariationChoice {
  std::string objectName;
  int variationIndex = 0;
  std::string extraVariationId;  // empty for a normal variation
  bool isRunningInTask = false;
  bool operator==(const VariationChoice&) const = default;
};

// `saved` is filled by the test and answers the queries, while `choices` collects what the views
// set. Recording a choice does not change `saved`, so a later query still gives the old answer.
class ChoiceRecordingTaskManager final : public TaskManager {
 public:
  explicit ChoiceRecordingTaskManager(TaskModelManager* models = nullptr) { _taskModelManager = models; }

  std::map<std::string, int> saved;
  std::vector<VariationChoice> choices;

  void InitializeTaskManager() override {}
  int GetLastDoneTaskNumber() override { return 0; }
  void SetLastDoneTaskNumber(int) override {}
  const std::vector<int>& GetOutOfOrderDoneTasks() override { return _none; }
  const std::vector<int>& GetInCompleteDoublePartTasks() override { return _none; }
  int GetRelatedResourceCount() override { return 0; }
  bool IsRelatedTaskContext(TaskContext) override { return true; }
  // An object without a saved choice gives 0, the same as one saved with 0. HasObjectVariation
  // tells the two apart.
  int GetObjectVariationIndex(const std::string& objectName) override {
    const auto found = saved.find(objectName);
    return found == saved.end() ? 0 : found->second;
  }
  void SetObjectVariation(const std::string& objectName, int variationIndex, bool isRunningInTask) override {
    choices.push_back({objectName, variationIndex, {}, isRunningInTask});
  }
  // An extra variation is known by its id, so its index is recorded as -1 and cannot be mistaken
  // for a normal variation such as 0.
  void SetObjectVariation(const std::string& objectName, const std::string& extraVariationId,
                          bool isRunningInTask) override {
    choices.push_back({objectName, -1, extraVariationId, isRunningInTask});
  }
  bool HasObjectVariation(const std::string& objectName) override { return saved.count(objectName) != 0; }
  std::vector<const TaskModel*> GetAllTasks() override { return {}; }

 protected:
  void StartContextTask(const TaskModel&) override {}
  void AddIncompleteTask(int) override {}
  void RemoveIncompleteTask(int) override {}
  void AddOutOfOrderDoneTask(const TaskModel&) override {}
  void RemoveOutOfOrderDoneTask(int) override {}
  void ConsumeTaskResource(const TaskPart&) override {}

 private:
  // Always empty. The two list getters return references, so they need an object that lives as
  // long as the manager.
  std::vector<int> _none;
};

// The overrides do nothing, so no step reaches a popup, a task card or the camera, and what
// remains is the base class's handling of its data.
class FastForwardOnlyStepManager final : public TaskStepManager {
 public:
  // Keeps a pointer to the caller's data, which therefore has to outlive this object.
  explicit FastForwardOnlyStepManager(TaskData& data) { taskData = &data; }
  void DoTaskInitializePrep() override {}
  // There is no task manager behind this player, so code that asks for one gets null.
  TaskManager* GetTaskContextManager() override { return nullptr; }
  void HandleNamePopupStep() override {}
  void HandleCatNamePopupStep() override {}
  void HandleShowTaskCardStep(const TaskStep&) override {}
  void StartTaskStepContext() override {}
  void OnTaskFinishContext() override {}
  void SetZoom(float, bool) override {}
};

}  // namespace tilvane::meta::fixtures
