// The tweening module: value tweens, punches, shakes, paths, sequences and delayed calls, run by
// TweenManager once per frame. Every factory registers the tween, which starts playing on the next
// update. Engine and widget helpers (move, scale, fade...) are built on these.
//
//   tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
//       .SetEase(tween::Ease::InQuad).SetTarget(this).OnComplete([this] { Hide(); });
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/DelayCore.h"
#include "platform/tween/Ease.h"
#include "platform/tween/OffsetTweener.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTraits.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/ValueTweener.h"
#include "platform/tween/Vibration.h"

namespace tilvane::tween {

template <class T>
using Getter = std::type_identity_t<std::function<T()>>;
template <class T>
using Setter = std::type_identity_t<std::function<void(T)>>;

namespace detail {
template <class Core>
Tween Register(std::shared_ptr<Core> core) {
  TweenManager::Instance().Register(core);
  return Tween(std::move(core));
}
}  // namespace detail

// From the value's state when the tween starts (after its delay) to `endValue`.
template <Tweenable T>
Tween To(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
  return detail::Register(
      std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), std::move(endValue), duration));
}

// Between two given values, with nothing to read: `onValue` receives every step's value.
template <Tweenable T>
Tween Virtual(T from, T to, float duration, Setter<T> onValue) {
  return detail::Register(std::make_shared<ValueTweener<T>>(std::move(from), std::move(to), duration, std::move(onValue)));
}

// Swings the value along `punch` and back, ending where it started.
template <Tweenable T>
Tween Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10, float elasticity = 1.0f) {
  const VibrationPlan plan = PlanPunch(duration, vibrato, elasticity);
  auto offsets = OffsetTweener<T>::PunchOffsets(punch, plan);
  return detail::Register(std::make_shared<OffsetTweener<T>>(std::move(getter), std::move(setter), std::move(offsets),
                                                             plan.ends, duration));
}

// Shakes the value up to `strength` on each axis around where it started, ending there. The random
// directions come from `random`, or the engine's shared generator.
template <VectorLike T>
Tween Shake(Getter<T> getter, Setter<T> setter, float duration, T strength, int vibrato = 10, float randomness = 90.0f,
            bool fadeOut = true, core::RandomGenerator* random = nullptr) {
  const VibrationPlan plan =
      PlanShake(duration, vibrato, randomness, fadeOut, random ? *random : core::Random::Shared());
  auto offsets = OffsetTweener<T>::ShakeOffsets(strength, plan);
  return detail::Register(std::make_shared<OffsetTweener<T>>(std::move(getter), std::move(setter), std::move(offsets),
                                                             plan.ends, duration));
}

// Along a path from the value's state at the start through `points` (see PathType for how points are
// read); `resolution` samples per segment measure its length for an even speed. Throws
// std::invalid_argument when the points do not fit the path type.
template <VectorLike T>
Tween Path(Getter<T> getter, Setter<T> setter, std::vector<T> points, float duration,
           PathType type = PathType::CatmullRom, int resolution = 10) {
  return detail::Register(std::make_shared<PathTweener<T>>(std::move(getter), std::move(setter), std::move(points),
                                                           duration, type, resolution));
}

// An empty sequence, playing once it has been filled (on the next update).
Sequence NewSequence();

// Calls `callback` after `seconds`; kill the handle to cancel it.
Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);
inline Tween Delay(float seconds, TweenCallback callback, bool ignoreTimeScale = false) {
  return DelayedCall(seconds, std::move(callback), ignoreTimeScale);
}

}  // namespace tilvane::tween
