// The fashion scene's run-time record: flags that the scene's states, task manager, HUD and tutorial pass
// to each other. Not saved (the saved progress is storage::FashionData); built cleared with the scene.
#pragma once

namespace tilvane::app {
struct FashionProgressBarGift;
}

namespace tilvane::side_games {

// The open fashion task list, as the cash bar closes it.
class IFashionTaskList {
 public:
  virtual ~IFashionTaskList() = default;
  // Closes the list without returning the scene to Default.
  virtual void ClosePopup() = 0;
};

class FashionSceneData {
 public:
  // The gift whose box the task list is opening, or none; points into the fashion configuration.
  const app::FashionProgressBarGift* RewardBeingOpened = nullptr;
  // The next closing of the task list leaves the side HUD out.
  bool IgnoreMovingInObjects = false;
  // The running task is the tutorial's, which does not fill the progress bar.
  bool IsTutorialTask = false;
  // A progress-bar box has just opened; the next closing of the task list leaves the side HUD out.
  bool DidRewardJustOpen = false;
  // Drag rotation and camera scrolling are suspended.
  bool LockRotation = false;
  // The open task list, or none; not owned.
  IFashionTaskList* TaskListController = nullptr;
};

}  // namespace tilvane::side_games
