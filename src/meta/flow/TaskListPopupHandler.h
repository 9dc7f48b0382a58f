// The task list popup's handler: shown when the player presses the task list button, by the task manager
// after a task whose part asks for the list on finishing, and by itself once per map visit entered from a
// level when a current task asks for the list on entering the map (showTaskListOnEnteringMetaWhenAvailable
// on its first or second part); it may do so again in the same run.
#pragma once
#include "meta/flow/PopupHandlerViaFactory.h"
#include "meta/map/tasklist/TaskListController.h"

namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::teams {
class TeamStorageManager;
}

namespace tilvane::meta {

class MetaSceneData;
class TaskData;

class TaskListPopupHandler final : public PopupHandlerViaFactory<TaskListController, TaskListController::Factory> {
 public:
  static constexpr std::int32_t Priority = 25;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;
  void OnClose() override;

 private:
  MetaSceneData* _metaSceneData = nullptr;
  TaskData* _taskData = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  teams::TeamStorageManager* _teamStorageManager = nullptr;
};

}  // namespace tilvane::meta
