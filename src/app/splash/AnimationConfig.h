// Duration, delay and easing of an authored entrance or scroll.
#pragma once
#include "platform/tween/Ease.h"

namespace tilvane::app {

struct AnimationConfig {
  float duration = 0.5f;
  float delay = 0.0f;
  tween::Ease ease = tween::Ease::OutQuad;
};

}  // namespace tilvane::app
