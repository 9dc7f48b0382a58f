/*
 * Drives the bar controller on the same object, boxes in Awake and slider in Start, so the boxes
 * exist before the slider setup may look for one to open.
 */
#include "meta/map/tasklist/TaskListProgressBarParent.h"

#include "meta/map/tasklist/ITaskListProgressBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

// The index is a star count: from x 100 to 300 with totals of 10, index 4 lands at 180.
engine::Vector2 TaskListProgressBarParent::GetRewardBoxPosition(int index, int totals) const {
  const engine::Vector3 start = sliderStartPosition != nullptr ? sliderStartPosition->Position() : engine::Vector3{};
  const engine::Vector3 end = sliderEndPosition != nullptr ? sliderEndPosition->Position() : start;
  if (totals == 0) return start.XY();
  return {start.x + (end.x - start.x) / static_cast<float>(totals) * static_cast<float>(index), start.y};
}

void TaskListProgressBarParent::Awake() {
  if (auto* bar = gameObject().GetComponent<ITaskListProgressBar>()) bar->CreatRewardBoxes();
}

void TaskListProgressBarParent::Start() {
  if (auto* bar = gameObject().GetComponent<ITaskListProgressBar>()) bar->SetupSlider();
}

}  // namespace tilvane::meta
