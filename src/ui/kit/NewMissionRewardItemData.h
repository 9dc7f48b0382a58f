// The points the new mission event's reward flies through: the middle of the screen, the curve's control
// points towards the play button, and the progress bar's end.
#pragma once
#include "platform/engine/Math.h"

namespace tilvane::ui {

struct NewMissionRewardItemData {
  engine::Vector3 middleOfScreen;
  engine::Vector3 animationControlPoint;
  engine::Vector3 playButtonAnimationControlPoint;
  engine::Vector3 rewardProgressBarPoint;
};

}  // namespace tilvane::ui
