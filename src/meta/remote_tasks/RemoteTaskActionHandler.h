// The map's automatic action that plays the sponsored task once its downloads are in: the task is handed to
// the map's task manager as a first part, then counted as seen. Playing it moves the map into the task, so
// the action never releases the map's queue itself.
#pragma once
#include <memory>

#include "live_events/ActionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class RemoteTaskManager;
class TaskManager;
struct TaskModel;

class RemoteTaskActionHandler final : public live_events::ActionHandler {
 public:
  static constexpr int Priority = 5;

  RemoteTaskActionHandler() = default;
  // Made directly (tests): both must outlive the handler.
  RemoteTaskActionHandler(RemoteTaskManager& manager, TaskManager& taskManager)
      : _remoteTaskManager(&manager), _taskManager(&taskManager) {}
  void Inject(di::Injector& in);

  bool ShouldRun() override;
  std::int32_t GetPriority() override { return Priority; }

 protected:
  void OnRun() override;

 private:
  RemoteTaskManager* _remoteTaskManager = nullptr;
  TaskManager* _taskManager = nullptr;
  std::shared_ptr<const TaskModel> _playing;  // kept while the task manager plays it
};

}  // namespace tilvane::meta
