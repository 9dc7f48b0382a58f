// Plays a task part's steps on the map.
// Its behaviour arrives with its feature: until then a part ends at once, as if its script had played, and
// the task manager records it (price, progress, object flags; the looks change at the next load).
#pragma once
#include "platform/di/Injector.h"

namespace tilvane::meta {

class MetaGameStateManager;
class TaskData;
class TaskManager;

class TaskStepManager {
 public:
  virtual ~TaskStepManager() = default;
  void Inject(di::Injector& in);
  virtual void InitializeTask();

 private:
  MetaGameStateManager* _metaGameStateManager = nullptr;
  TaskData* _taskData = nullptr;
  TaskManager* _taskManager = nullptr;
};

}  // namespace tilvane::meta
