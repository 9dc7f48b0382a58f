// Handles to tweens. A handle shares the tween's state, so it stays safe after the tween has finished or
// been killed: every call on a dead tween does nothing, and the queries report its last state.
// Settings chain: tween::To(...).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace tilvane::tween {

template <class Self>
class BasicTween {
 public:
  Self& SetEase(Ease ease) { return Apply([&](TweenCore& c) { c.SetEase(ease); }); }
  Self& SetEase(Ease ease, float overshoot) { return Apply([&](TweenCore& c) { c.SetEase(ease, overshoot); }); }
  Self& SetEase(Ease ease, float amplitude, float period) {
    return Apply([&](TweenCore& c) { c.SetEase(ease, amplitude, period); });
  }
  Self& SetEase(const AnimationCurve& curve) { return Apply([&](TweenCore& c) { c.SetEaseCurve(curve); }); }
  Self& SetEase(EaseFunction ease) { return Apply([&](TweenCore& c) { c.SetEaseFunction(std::move(ease)); }); }
  Self& SetDelay(float seconds) { return Apply([&](TweenCore& c) { c.SetDelay(seconds); }); }
  // -1 loops forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply([&](TweenCore& c) { c.SetLoops(loops, type); });
  }
  // true: runs on unscaled time, unaffected by the time scale.
  Self& SetUpdate(bool unscaled) { return Apply([&](TweenCore& c) { c.SetUnscaled(unscaled); }); }
  Self& SetTarget(const void* target) { return Apply([&](TweenCore& c) { c.SetTarget(target); }); }
  Self& SetId(std::string id) { return Apply([&](TweenCore& c) { c.SetId(std::move(id)); }); }
  Self& SetId(int id) { return SetId(std::to_string(id)); }
  // The end value counts from the start value.
  Self& SetRelative(bool relative = true) { return Apply([&](TweenCore& c) { c.SetRelative(relative); }); }
  // Plays from the given end value to the current one; the value jumps to the given one at once.
  Self& From(bool relative = false) { return Apply([&](TweenCore& c) { c.MakeFrom(relative); }); }

  Self& OnStart(TweenCallback callback) { return Apply([&](TweenCore& c) { c.SetOnStart(std::move(callback)); }); }
  Self& OnUpdate(TweenCallback callback) { return Apply([&](TweenCore& c) { c.SetOnUpdate(std::move(callback)); }); }
  Self& OnStepComplete(TweenCallback callback) {
    return Apply([&](TweenCore& c) { c.SetOnStepComplete(std::move(callback)); });
  }
  Self& OnComplete(TweenCallback callback) {
    return Apply([&](TweenCore& c) { c.SetOnComplete(std::move(callback)); });
  }
  Self& OnKill(TweenCallback callback) { return Apply([&](TweenCore& c) { c.SetOnKill(std::move(callback)); }); }

  void Play() { Do([](TweenCore& c) { c.Play(); }); }
  void Pause() { Do([](TweenCore& c) { c.Pause(); }); }
  void Restart() { Do([](TweenCore& c) { c.Restart(); }); }
  void Rewind() { Do([](TweenCore& c) { c.Rewind(); }); }
  void Complete() { Do([](TweenCore& c) { c.Complete(); }); }
  // With `complete` the tween first jumps to its end and runs OnComplete; OnKill runs either way.
  void Kill(bool complete = false) { Do([complete](TweenCore& c) { c.Kill(complete); }); }

  bool IsActive() const { return _core && _core->IsActive(); }
  bool IsPlaying() const { return _core && _core->IsPlaying(); }
  bool IsComplete() const { return _core && _core->IsComplete(); }
  float Duration(bool includeLoops = true) const { return _core ? _core->Duration(includeLoops) : 0.0f; }
  float Elapsed(bool includeLoops = true) const { return _core ? _core->Elapsed(includeLoops) : 0.0f; }
  int CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }

  const std::shared_ptr<TweenCore>& Core() const { return _core; }

 protected:
  BasicTween() = default;
  explicit BasicTween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

 private:
  template <class F>
  Self& Apply(F&& f) {
    if (_core) f(*_core);
    return static_cast<Self&>(*this);
  }
  template <class F>
  void Do(F&& f) {
    // A local owner keeps the tween alive while its callbacks run, whatever they do to the handle.
    if (auto core = _core) f(*core);
  }

  std::shared_ptr<TweenCore> _core;
};

class Tween final : public BasicTween<Tween> {
 public:
  Tween() = default;  // an empty handle: dead from the start
  explicit Tween(std::shared_ptr<TweenCore> core) : BasicTween(std::move(core)) {}
};

}  // namespace tilvane::tween
