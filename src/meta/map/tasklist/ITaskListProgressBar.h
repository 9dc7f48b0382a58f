// A task list's progress bar as its parent drives it: it makes the day's reward boxes when made, and sets
// up (and animates) its bar when it starts.
#pragma once

namespace tilvane::meta {

class ITaskListProgressBar {
 public:
  virtual ~ITaskListProgressBar() = default;
  virtual void CreatRewardBoxes() = 0;
  virtual void SetupSlider() = 0;
};

}  // namespace tilvane::meta
