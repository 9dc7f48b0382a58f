// The authored timing of one tween, used by views across the game.
#pragma once
#include "board/model/data/Ease.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::board {

struct AnimationConfig {
  float Duration = 0.0f;
  float Delay = 0.0f;
  // The amount as the using view defines it: a target scale, opacity, distance, angle or delay factor.
  float Degree = 0.0f;
  Ease Easing = Ease::Unset;
  bool operator==(const AnimationConfig&) const = default;
};

// Declared with the record because views of every subsystem read it inside their own records.
TILVANE_JSON_RECORD(AnimationConfig) {
  // Read by the game's and the board's readers alike, each with its own kinds of check.
  using Check = typename F::CheckType;
  f("Duration", r.Duration, Check::NonNegative);
  f("Delay", r.Delay, Check::NonNegative);
  f("Degree", r.Degree);
  f("Easing", r.Easing);
}

}  // namespace tilvane::board
