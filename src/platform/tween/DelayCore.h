// A tween with a duration and no value: a delayed call, or a plain wait.
#pragma once
#include "platform/tween/TweenCore.h"

namespace tilvane::tween {

class DelayCore final : public TweenCore {
 public:
  explicit DelayCore(float seconds) : TweenCore(seconds) {}

 protected:
  void ApplySegment(double, double, long long, bool, bool) override {}
  void ApplyRewind() override {}
};

}  // namespace tilvane::tween
