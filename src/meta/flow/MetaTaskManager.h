// The story map's task manager: contexts MetaGameStory and Instagram, paid with stars, progress kept in the
// saved TasksData. Starting a task puts the map in its Task state; the end of a part records it, opens the
// task list or returns to Default, and commits the object variations chosen during the task (held in
// MapData until then).
#pragma once
#include <string>
#include <vector>

#include "meta/map/tasks/TaskManager.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class MapData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class DayManager;
class MapObjectsManager;
class MetaGameStateManager;
class MetaSceneData;
class PopupManager;
struct TutorialConfigs;

class MetaTaskManager : public TaskManager {
 public:
  void Inject(di::Injector& in);

  void InitializeTaskManager() override;
  void OnTaskDone(const TaskModel* taskModel, bool showTaskList) override;

  int GetLastDoneTaskNumber() override;
  void SetLastDoneTaskNumber(int value) override;
  const std::vector<int>& GetOutOfOrderDoneTasks() override;
  const std::vector<int>& GetInCompleteDoublePartTasks() override;
  int GetRelatedResourceCount() override;
  bool IsRelatedTaskContext(TaskContext taskContext) override;
  int GetObjectVariationIndex(const std::string& objectName) override;
  void SetObjectVariation(const std::string& objectName, int variationIndex, bool isRunningInTask) override;
  void SetObjectVariation(const std::string& objectName, const std::string& extraVariationId,
                          bool isRunningInTask) override;
  bool HasObjectVariation(const std::string& objectName) override;
  std::vector<const TaskModel*> GetAllTasks() override;

  // From level 3 on, a player whose progress still says "before the first task" is moved to -1.
  void SafetyCheck();

 protected:
  void StartContextTask(const TaskModel& taskModel) override;
  void AddIncompleteTask(int taskNumber) override;
  void RemoveIncompleteTask(int taskNumber) override;
  void AddOutOfOrderDoneTask(const TaskModel& taskModel) override;
  void RemoveOutOfOrderDoneTask(int taskNumber) override;
  void ConsumeTaskResource(const TaskPart& taskPart) override;
  void SetOnTaskDoneTutorialData(const TaskModel& taskModel) override;
  void DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(const TaskPart& taskPart) override;
  void DoOnTaskDoneContextSpecific() override;
  void SetSelectedVariationsData() override;
  void DoNewTaskProgressionAnalytics() override;
  void DoTaskDoneProgressionAnalytics(const TaskModel& taskModel, const TaskPart& taskPart) override;
  void SetStepsDoneFlags(const std::string& objectName) override;
  void SetNormalObjectState(const std::string& objectName) override;
  // The task list popup; the real list comes with its own handler.
  virtual void ShowTaskList();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  DayManager* _dayManager = nullptr;
  const TutorialConfigs* _tutorialConfigs = nullptr;
  app::MapData* _mapData = nullptr;
  MapObjectsManager* _mapObjectsManager = nullptr;
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
};

}  // namespace tilvane::meta
