#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace tilvane::tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& key : keys) AddKey(key.time, key.value);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const auto& key : keys) AddKey(key.time, key.value);
}

void AnimationCurve::AddKey(float time, float value) {
  if (!std::isfinite(time) || !std::isfinite(value)) return;
  // After any keys of the same time, so a repeated time makes a step.
  auto at = std::upper_bound(_keys.begin(), _keys.end(), time,
                             [](float t, const Keyframe& key) { return t < key.time; });
  _keys.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (!(time > _keys.front().time)) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  if (span <= 0.0f) return next->value;
  const float f = (time - prev->time) / span;
  return prev->value + (next->value - prev->value) * f;
}

}  // namespace tilvane::tween
