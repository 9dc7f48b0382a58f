// The popup that hosts the task list's body, as the body sees it: the map's list and the fashion game's list
// each implement it. The body never knows which popup it lives in.
#pragma once

namespace tilvane::meta {

class ITaskList {
 public:
  virtual ~ITaskList() = default;
  // Starts the do-task button's tutorial when it is due.
  virtual void HandleTaskListTutorial() = 0;
  virtual void ClosePopup() = 0;
  // The player took the reward of an opened day box.
  virtual void OnReceiveRewardContextSpecific() = 0;
  // Shows the list again, with the day's next state.
  virtual void ChangeStateToTaskList() = 0;
};

}  // namespace tilvane::meta
