// Runs every tween once per frame. The engine calls Update after LateUpdate, and KillTarget when an
// object or component goes, so no tween touches it afterwards. Tests drive frames with
// core::Time::BeginFrame(dt) followed by Update(), and call Reset() between tests.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace tilvane::tween {

class TweenCore;

class TweenManager {
 public:
  static TweenManager& Instance();

  // Advances every playing tween by core::Time's scaled or unscaled delta. Tweens created during the
  // update (in callbacks) start on the next one.
  // Most frames have no tween: they return here, without reading the clock.
  void Update() {
    if (!_active.empty() || !_pending.empty()) UpdateOnFrameTime();
  }
  void Update(float deltaTime, float unscaledDeltaTime);

  // Drops every tween without running any callback.
  void Reset();

  // Each returns how many tweens it killed. With `complete` they jump to their end first.
  int Kill(std::string_view id, bool complete = false);
  int Kill(int id, bool complete = false);
  // Also kills the tweens linked to the target inside sequences; the sequence plays on without them. A target
  // no tween names (most objects that go) is answered from the target index, without a walk.
  int KillTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);

  int ActiveCount() const;
  int ActiveCount(const void* target) const;
  int PlayingCount() const;
  bool IsTweening(const void* target) const { return ActiveCount(target) > 0; }

  // Used by the tween factories.
  void Register(std::shared_ptr<TweenCore> tween);
  // A tween was given a target: the target index is worked out again before its next use.
  void NoteTarget() { _targetsStale = true; }

  // While a scope lives, dead tweens stay in the lists, so a callback on the stack is never freed.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 private:
  void UpdateOnFrameTime();
  TweenManager() = default;
  void Prune();
  template <class Match>
  int KillWhere(bool complete, Match match);
  // Some listed tween, or a tween inside a listed sequence, may name the target.
  bool MayNameTarget(const void* target);

  // Tweens run from `_active`; new ones wait in `_pending` until the next update. Both keep their
  // capacity, so a steady frame allocates nothing.
  std::vector<std::shared_ptr<TweenCore>> _active;
  std::vector<std::shared_ptr<TweenCore>> _pending;
  // Every target the listed tweens name, sorted; it may hold targets of tweens that have gone since, never
  // lacks one a listed tween names. Worked out again when a tween joined, took a target or left.
  std::vector<const void*> _targets;
  bool _targetsStale = false;
  int _busy = 0;
  bool _updating = false;
};

}  // namespace tilvane::tween
