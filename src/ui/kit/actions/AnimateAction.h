// Tweens one value of the target object from where it is to `Target` over `Duration` seconds of game time,
// shaped by an interpolation curve. The first step shows the start value and the last always lands exactly on
// the target; an outdated run stops at its next frame step, leaving the value where that step put it.
// A failed set-up (no component to animate) logs a warning and changes nothing.
#pragma once
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "ui/kit/actions/GameActionWithTargetObject.h"
#include "ui/kit/actions/Interpolators.h"

namespace tilvane::ui::GameActions {

namespace detail {
inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
}  // namespace detail

// The tween loop of a run: `setAt(progress)` blends towards the target, `setEnd()` lands on it.
template <class SetAt, class SetEnd>
async::Task<> RunTween(GameAction::ActParameters parameters, float duration, Interpolators::InterpolationType type,
                       SetAt setAt, SetEnd setEnd) {
  if (duration > 0.0f) {
    const float speed = 1.0f / duration;
    float t = 0.0f;
    do {
      setAt(Interpolators::Interpolate(type, t));
      co_await parameters.Yield();
      t += core::Time::DeltaTime() * speed;
    } while (t < 1.0f);
  }
  setEnd();
}

// What both kinds of animate action share: the set-up, the start value and the tween towards a target; they
// differ only in where the target comes from at each step.
template <class TData, class TContext>
class AnimateActionBase : public GameActionWithTargetObject {
 public:
  float Duration = 1.0f;
  Interpolators::InterpolationType InterpolationType = Interpolators::InterpolationType::ConstantAcceleration;

 protected:
  // `targetSource()` runs once the set-up has succeeded, before the start value is read; what it returns is
  // asked for the target at every step.
  template <class TargetSource>
  async::Task<> Animate(ActParameters parameters, TargetSource targetSource) {
    bool success = true;
    TContext context = InitializeContext(parameters, success);
    if (!success) {
      core::Log::Warning("Animation initialization failed.");
      co_return;
    }
    auto target = targetSource();
    const TData start = Duration > 0.0f ? EvaluateStartPoint(context) : TData{};
    co_await RunTween(
        parameters, Duration, InterpolationType, [&](float p) { Set(context, Lerp(start, target(), p)); },
        [&] { Set(context, target()); });
  }

  virtual TContext InitializeContext(ActParameters& parameters, bool& success) = 0;
  virtual TData EvaluateStartPoint(TContext& context) = 0;
  virtual TData Lerp(const TData& a, const TData& b, float t) = 0;
  virtual void Set(TContext& context, const TData& data) = 0;
};

template <class TData, class TContext>
class AnimateAction : public AnimateActionBase<TData, TContext> {
 public:
  using GameAction::Act;
  TData Target{};

 protected:
  async::Task<> Act(GameAction::ActParameters parameters) override {
    // Target is read anew at every step, so a designer (or code) may move it during the run.
    return this->Animate(std::move(parameters), [this] { return [this]() -> const TData& { return Target; }; });
  }
};

template <class TInput, class TData, class TContext>
class AnimateActionWithDataConversion : public AnimateActionBase<TData, TContext> {
 public:
  using GameAction::Act;
  TInput Target{};

 protected:
  async::Task<> Act(GameAction::ActParameters parameters) override {
    // Converted once: the configured value is not read again during the run.
    return this->Animate(std::move(parameters), [this] {
      return [target = ConvertData(Target)]() -> const TData& { return target; };
    });
  }

  virtual TData ConvertData(const TInput& data) = 0;
};

}  // namespace tilvane::ui::GameActions
