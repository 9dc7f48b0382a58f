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
  void Update();
  void Update(float deltaTime, float unscaledDeltaTime);

  // Drops every tween without running any callback.
  void Reset();

  // Each returns how many tweens it killed. With `complete` they jump to their end first.
  int Kill(std::string_view id, bool complete = false);
  int Kill(int id, bool complete = false);
  // Also kills the tweens linked to the target inside sequences; the sequence plays on without them.
  int KillTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);

  int ActiveCount() const;
  int ActiveCount(const void* target) const;
  int PlayingCount() const;
  bool IsTweening(const void* target) const { return ActiveCount(target) > 0; }

  // Used by the tween factories.
  void Register(std::shared_ptr<TweenCore> tween);

  // While a scope lives, dead tweens stay in the lists, so a callback on the stack is never freed.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 private:
  TweenManager() = default;
  void Prune();
  template <class Match>
  int KillWhere(bool complete, Match match);

  // Tweens run from `_active`; new ones wait in `_pending` until the next update. Both keep their
  // capacity, so a steady frame allocates nothing.
  std::vector<std::shared_ptr<TweenCore>> _active;
  std::vector<std::shared_ptr<TweenCore>> _pending;
  int _busy = 0;
  bool _updating = false;
};

}  // namespace tilvane::tween
