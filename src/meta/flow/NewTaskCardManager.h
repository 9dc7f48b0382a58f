// Announces a task that a script has just made available, with a card that flies to the task list button.
// The script goes on when the card is gone; a task without a model, or a card that cannot be made, logs
// "Show task card step failed!" and lets the script go on at once, so the card never blocks it.
#pragma once
#include <functional>

#include "meta/flow/NewTaskCanvasController.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TaskManager;

class NewTaskCardManager {
 public:
  virtual ~NewTaskCardManager() = default;
  void Inject(di::Injector& in);

  virtual void ShowTask(int taskNumber, std::function<void()> callback);

 private:
  TaskManager* _taskManager = nullptr;
  NewTaskCanvasController::Factory* _newTaskCanvasFactory = nullptr;
};

}  // namespace tilvane::meta
