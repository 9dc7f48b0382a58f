// What the task list asks of the map scene around it: showing the list again through the popup queue,
// leaving for a level from the not-enough-stars popup, the do-task button's tutorial and the news that the
// list's cards changed. The map scene's flow implements it; the task list sits below that flow.
#pragma once

namespace tilvane::meta {

class ITaskListFlow {
 public:
  virtual ~ITaskListFlow() = default;
  virtual void ShowTaskList() = 0;
  // Clears the play button's tutorial flag and enters the level status state.
  virtual void PlayLevel() = 0;
  virtual bool HasDoTaskButtonTutorial() = 0;
  virtual void StartDoTaskButtonTutorial() = 0;
  virtual void OnTaskListEntitiesUpdated() = 0;
};

}  // namespace tilvane::meta
