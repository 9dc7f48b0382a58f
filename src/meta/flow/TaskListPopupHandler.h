// The task list popup's handler: shown when the player presses the task list button, and by the task
// manager after a task whose part asks for the list on finishing. Never shown by itself.
#pragma once
#include "meta/flow/PopupHandlerViaFactory.h"
#include "meta/map/tasklist/TaskListController.h"

namespace tilvane::meta {

class TaskListPopupHandler final : public PopupHandlerViaFactory<TaskListController, TaskListController::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
