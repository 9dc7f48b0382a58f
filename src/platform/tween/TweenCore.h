// The timeline shared by every tween: delay, loops, easing, callbacks and the walk from one time to the
// next. Value tweens, punches, shakes, paths, delayed calls and sequences derive from it. Game code holds
// a `Tween` or `Sequence` handle, never this class.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace tilvane::tween {

class AnimationCurve;

using TweenCallback = std::function<void()>;
using EaseFunction = std::function<float(float)>;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings. Delay and loops count only before the tween starts and before it joins a sequence.
  void SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
  void SetEaseCurve(const AnimationCurve& curve);
  void SetEaseFunction(EaseFunction ease);
  void SetDelay(float seconds);
  void SetLoops(int loops, LoopType type);
  void SetUnscaled(bool unscaled);
  void SetTarget(const void* target);
  void SetId(std::string id);
  void SetRelative(bool relative);
  virtual void MakeFrom(bool relative);
  void SetOnStart(TweenCallback callback);
  void SetOnUpdate(TweenCallback callback);
  void SetOnStepComplete(TweenCallback callback);
  void SetOnComplete(TweenCallback callback);
  void SetOnKill(TweenCallback callback);

  // Control of a tween on its own; a tween inside a sequence follows its sequence and ignores these.
  void Play();
  void Pause();
  void Restart();
  void Rewind();
  // Jumps to the end, running the completion callbacks; a tween with endless loops ends its current loop.
  void Complete();
  void Kill(bool complete);

  bool IsActive() const { return !_killed; }
  bool IsPlaying() const;
  bool IsComplete() const { return _complete; }
  bool IsNested() const { return _nested; }
  bool IsUnscaled() const { return _unscaled; }
  const void* Target() const { return _target; }
  const std::string& Id() const { return _id; }
  float Duration(bool includeLoops) const;
  float Elapsed(bool includeLoops) const;
  int CompletedLoops() const;
  int Loops() const { return _loops; }

  // Driving, for the manager and for sequences.
  void Advance(double dt);  // a tween on its own: the delay first, then its time
  void GotoFull(double position, bool callbacks);
  void GotoStart(bool callbacks);
  void RewindSilently();
  bool Started() const { return _started; }
  double FullPosition() const { return _fullPosition; }
  double FullDuration() const;  // infinity with endless loops
  double DelaySeconds() const { return _delay; }
  void AttachTo(const std::shared_ptr<TweenCore>& parent);
  void KillInternal(bool callbacks);
  // Kills tweens inside this one that are linked to the target; returns how many.
  virtual int KillTargetInside(const void* target, bool complete);
  // Adds the targets of this tween and of the tweens inside it (none left out, duplicates allowed).
  virtual void CollectTargets(std::vector<const void*>& targets) const;
  // Drops the getter, setter and callbacks of a dead tween, once nothing can be running them.
  virtual void Release();

 protected:
  explicit TweenCore(float duration);

  // Reads the start value on the first step.
  virtual void Startup() {}
  // Moves play time from `from` to `to` inside loop `loop`; `to < from` when playing backwards.
  virtual void ApplySegment(double from, double to, long long loop, bool includeStart, bool callbacks) = 0;
  // Puts the values back at the start, without callbacks.
  virtual void ApplyRewind() = 0;
  virtual void OnLoopRestart() {}
  virtual void OnLoopEnteredFromEnd() {}
  // Sequences play every loop they cross (their callbacks must run); value tweens jump.
  virtual bool NeedsEveryLoop() const { return false; }
  virtual void OnKilled(bool /*callbacks*/) {}

  float EaseAt(float t) const;
  double Normalized(double playTime) const;  // 0..1 inside a loop; 1 for a tween without duration
  bool ZeroDuration() const;
  bool Relative() const { return _relative; }
  LoopType Looping() const { return _loopType; }
  void SetDuration(double seconds) { _duration = seconds; }
  double OwnDuration() const { return _duration; }
  // Runs a callback; an exception is logged and stops only that callback.
  static void Fire(const TweenCallback& callback);

 private:
  struct LoopPoint {
    long long loop;
    double local;
  };
  LoopPoint Split(double position) const;
  long long StepsAt(double position) const;
  void Traverse(double from, double to, bool callbacks);
  void BeginLoop();
  void Segment(long long loop, double from, double to, bool callbacks);

  double _duration;
  double _delay = 0.0;
  int _loops = 1;  // -1: endless
  LoopType _loopType = LoopType::Restart;
  Ease _ease = kDefaultEase;
  float _overshoot = kDefaultOvershoot;
  float _period = 0.0f;
  EaseFunction _customEase;
  bool _unscaled = false;
  bool _relative = false;
  const void* _target = nullptr;
  std::string _id;
  TweenCallback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

  bool _playing = true;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _nested = false;
  bool _delayDone = false;
  bool _loopStartPending = true;
  double _delayElapsed = 0.0;
  double _fullPosition = 0.0;
  std::weak_ptr<TweenCore> _parent;
};

}  // namespace tilvane::tween
