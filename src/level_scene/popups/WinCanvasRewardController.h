// One reward canvas of the win popup that takes part in its continue sequence: the popup calls every canvas's
// OnContinueButtonClick, then every PlayAnimationOnExit, and goes on when the canvas marked `isMainReward`
// completes (so that canvas must be one whose exit animation completes).
#pragma once
#include <functional>

#include "platform/engine/Component.h"

namespace tilvane::level {

class WinCanvasRewardController : public engine::Component {
 public:
  // Set by the template.
  bool isMainReward = false;
  // Reads the mini-game level's rewards instead of the level's ending data.
  bool isForMiniGame = false;

  virtual void PlayAnimationOnExit(std::function<void()> onComplete) = 0;
  virtual void OnContinueButtonClick() = 0;
};

}  // namespace tilvane::level
