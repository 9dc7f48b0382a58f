// The task list popup's handler, as the task manager opens it after a task.
// Its behaviour arrives with its feature.
#pragma once
#include "meta/flow/PopupHandler.h"

namespace tilvane::meta {

class TaskListPopupHandler : public PopupHandler {
 public:
  void CreatePopup() override {}
  void ClosePopup() override {}
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
