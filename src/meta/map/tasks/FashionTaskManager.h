// The fashion side game's task manager: context FashionGame, paid with cash, progress kept in the saved
// FashionData. A started task puts the fashion scene in its Task state and opens the task's room; the end
// of a part records it and returns to the task list or the fashion scene's idle state. A done task counts for
// both mission leagues' fashion missions of its number.
#pragma once
#include <string>
#include <vector>

#include "meta/map/tasks/TaskManager.h"

namespace tilvane::analytics {
class NotificationManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class NewSquidGameMissionsManager;
class SquidGameMissionsManager;
}  // namespace tilvane::live_events
namespace tilvane::side_games {
class FashionGameStateManager;
class FashionHudController;
class FashionSceneData;
class RoomMenuController;
}  // namespace tilvane::side_games
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class FashionTaskManager : public TaskManager {
 public:
  void Inject(di::Injector& in);

  void InitializeTaskManager() override;
  void OnTaskDone(const TaskModel* taskModel, bool showTaskList) override;

  int GetLastDoneTaskNumber() override;
  void SetLastDoneTaskNumber(int value) override;
  const std::vector<int>& GetOutOfOrderDoneTasks() override;
  const std::vector<int>& GetInCompleteDoublePartTasks() override;
  int GetRelatedResourceCount() override;
  bool IsRelatedTaskContext(TaskContext taskContext) override { return taskContext == TaskContext::FashionGame; }
  int GetObjectVariationIndex(const std::string& objectName) override;
  void SetObjectVariation(const std::string& objectName, int variationIndex, bool isRunningInTask) override;
  void SetObjectVariation(const std::string&, const std::string&, bool) override {}
  bool HasObjectVariation(const std::string& objectName) override;
  std::vector<const TaskModel*> GetAllTasks() override;

 protected:
  void StartContextTask(const TaskModel& taskModel) override;
  void AddIncompleteTask(int taskNumber) override;
  void RemoveIncompleteTask(int taskNumber) override;
  void AddOutOfOrderDoneTask(const TaskModel& taskModel) override;
  void RemoveOutOfOrderDoneTask(int taskNumber) override;
  void ConsumeTaskResource(const TaskPart& taskPart) override;
  void DoOnTaskDoneContextSpecificBeforeCheckingDoublePart(const TaskPart& taskPart) override;
  // The fashion rooms are not maps: only the step types and addresses are checked.
  TaskModelRules GetTaskModelRules() override { return {}; }

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  side_games::FashionGameStateManager* _fashionGameStateManager = nullptr;
  side_games::FashionSceneData* _fashionSceneData = nullptr;
  side_games::FashionHudController* _fashionHudController = nullptr;
  side_games::RoomMenuController* _roomMenuController = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
};

}  // namespace tilvane::meta
