// Punches and shakes: the value moves through a row of offsets around its start value and comes back to
// it. The ease shapes each step.
#pragma once
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTraits.h"
#include "platform/tween/Vibration.h"

namespace tilvane::tween {

// Sets the value to the start value plus an offset interpolated between two neighbouring entries
// of _offsets. The entries of _ends run parallel to them and give the normalised time at which
// each step finishes; the search in ApplySegment relies on them ascending. The static builders
// make the offsets by scaling a punch or a strength with a plan's amplitudes. Startup reads the
// start value, and each later position is worked out from it rather than from the current value.
template <Tweenable T>
class OffsetTweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  OffsetTweener(Getter getter, Setter setter, std::vector<T> offsets, std::vector<float> ends, float duration)
      : TweenCore(duration),
        _getter(std::move(getter)),
        _setter(std::move(setter)),
        _offsets(std::move(offsets)),
        _ends(std::move(ends)) {}

  // A punch: swings along `punch` and back.
  static std::vector<T> PunchOffsets(const T& punch, const VibrationPlan& plan) {
    std::vector<T> offsets;
    offsets.reserve(plan.amplitudes.size());
    for (float amplitude : plan.amplitudes) offsets.push_back(static_cast<T>(punch * amplitude));
    return offsets;
  }

  // A shake: x and y follow the step's direction, z its own phase; each axis scaled by its strength.
  static std::vector<T> ShakeOffsets(const T& strength, const VibrationPlan& plan)
    requires VectorLike<T>
  {
    using Traits = VectorTraits<T>;
    constexpr float kDegrees = 3.14159265358979f / 180.0f;
    std::vector<T> offsets;
    offsets.reserve(plan.amplitudes.size());
    for (std::size_t i = 0; i < plan.amplitudes.size(); ++i) {
      // Subtracting the strength from itself gives a zero of type T without asking for a
      // constructor. Axes past the third stay at that zero, because the loop stops at three.
      T offset = static_cast<T>(strength - strength);
      const float amplitude = plan.amplitudes[i];
      const float angle = plan.angles[i] * kDegrees;
      const float components[3] = {std::cos(angle), std::sin(angle), std::cos(plan.depthAngles[i] * kDegrees)};
      for (int axis = 0; axis < Traits::Dimensions && axis < 3; ++axis) {
        Traits::Set(offset, axis, Traits::Get(strength, axis) * components[axis] * amplitude);
      }
      offsets.push_back(offset);
    }
    return offsets;
  }

  void Release() override {
    TweenCore::Release();
    _getter = nullptr;
    _setter = nullptr;
  }

 protected:
  void Startup() override {
    if (_getter) _start.emplace(_getter());
  }

  void ApplySegment(double, double to, long long, bool, bool) override {
    if (!_start) return;
    const float u = static_cast<float>(Normalized(to));
    // The end sets the start value itself, not a computed one, so no rounding and no leftover
    // offset remains.
    if (_offsets.empty() || u >= 1.0f) {
      Set(*_start);
      return;
    }
    // Finds the first step that ends at or after u. With ends 0.2, 0.6 and 1.0, u = 0.4 gives step
    // 1, which runs from 0.2 to 0.6, so local becomes 0.5.
    std::size_t step = 0;
    while (step + 1 < _ends.size() && _ends[step] < u) ++step;
    const float stepStart = step == 0 ? 0.0f : _ends[step - 1];
    const float span = _ends[step] - stepStart;
    const float local = span > 0.0f ? (u - stepStart) / span : 1.0f;
    // The first step leaves from a zero offset, as no entry comes before it.
    const T from = step == 0 ? static_cast<T>(*_start - *_start) : _offsets[step - 1];
    const T change = static_cast<T>(_offsets[step] - from);
    Set(static_cast<T>(*_start + ValueTraits<T>::Lerp(from, change, EaseAt(local))));
  }

  void ApplyRewind() override {
    if (_start) Set(*_start);
  }

 private:
  void Set(const T& value) {
    if (_setter) _setter(value);
  }

  Getter _getter;
  Setter _setter;
  std::vector<T> _offsets;
  std::vector<float> _ends;
  std::optional<T> _start;
};

}  // namespace tilvane::tween
