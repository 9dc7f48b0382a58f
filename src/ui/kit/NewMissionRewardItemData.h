// A reward of the new mission event's progress bar: the reward itself and the points it flies through (the
// middle of the screen, the curve's control points, the bar's end), with the screen's blur and the
// full-screen button a tap on which sends it on.
#pragma once
#include "app/config/NewMissionConfig.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::ui {

struct NewMissionRewardItemData {
  const engine::Transform* middleOfScreen = nullptr;
  const engine::Transform* animationControlPoint = nullptr;
  const engine::Transform* playButtonAnimationControlPoint = nullptr;
  app::NewMissionReward rewardData;
  gui::Image* blurImage = nullptr;
  gui::Button* pageButton = nullptr;
  const engine::Transform* rewardProgressBarPoint = nullptr;
};

}  // namespace tilvane::ui
