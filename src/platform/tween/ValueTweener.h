// A tween of one value from its current state (read through a getter when the tween starts) to an end
// value, written back through a setter on every step.
#pragma once
#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTraits.h"

namespace tilvane::tween {

template <Tweenable T>
class ValueTweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTweener(Getter getter, Setter setter, T endValue, float duration)
      : TweenCore(duration),
        _getter(std::move(getter)),
        _setter(std::move(setter)),
        _start(endValue),
        _end(endValue),
        _endParameter(endValue),
        _change(endValue - endValue) {}

  // A tween between two given values, with no getter: the setter receives each step's value.
  ValueTweener(T from, T to, float duration, Setter setter)
      : TweenCore(duration),
        _setter(std::move(setter)),
        _start(from),
        _end(to),
        _endParameter(to),
        _change(to - from),
        _fixedStart(true) {}

  void MakeFrom(bool relative) override {
    if (!IsActive() || Started() || IsNested()) return;
    const T current = _fixedStart || !_getter ? _start : _getter();
    _start = relative ? static_cast<T>(current + _endParameter) : _endParameter;
    _end = current;
    _change = static_cast<T>(_end - _start);
    _fixedStart = true;
    Set(_start);  // a from-tween shows its start value at once, also while it waits for its delay
  }

  void Release() override {
    TweenCore::Release();
    _getter = nullptr;
    _setter = nullptr;
  }

 protected:
  void Startup() override {
    if (!_fixedStart) {
      _start = _getter ? _getter() : _start;
      _end = Relative() ? static_cast<T>(_start + _endParameter) : _endParameter;
    }
    _change = static_cast<T>(_end - _start);
  }

  void ApplySegment(double, double to, long long loop, bool, bool) override {
    const float progress = EaseAt(static_cast<float>(Normalized(to)));
    if (Looping() == LoopType::Incremental && loop > 0) {
      const T base = ValueTraits<T>::Lerp(_start, _change, static_cast<float>(loop));
      Set(ValueTraits<T>::Lerp(base, _change, progress));
      return;
    }
    // The ends are written exactly, free of rounding.
    if (progress == 0.0f) {
      Set(_start);
    } else if (progress == 1.0f) {
      Set(_end);
    } else {
      Set(ValueTraits<T>::Lerp(_start, _change, progress));
    }
  }

  void ApplyRewind() override { Set(_start); }

 private:
  void Set(const T& value) {
    if (_setter) _setter(value);
  }

  Getter _getter;
  Setter _setter;
  T _start;
  T _end;
  T _endParameter;
  T _change;
  bool _fixedStart = false;
};

}  // namespace tilvane::tween
