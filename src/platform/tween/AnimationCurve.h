// A curve drawn through keyframes with straight lines between them; a tween can use one as its ease.
#pragma once
#include <initializer_list>
#include <vector>

namespace tilvane::tween {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys with a time or value that is not a finite number are dropped,
  // since curves come from authored data.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  void AddKey(float time, float value);
  // The value at a time: the first key's value before it, the last key's after it, 0 with no keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
  float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace tilvane::tween
