// A timeline of tweens and callbacks. Tweens start when the sequence reaches them, so each reads its
// start value from what the tweens before it left; callbacks run when the sequence passes their time.
#pragma once
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace tilvane::tween {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // A tween added to a sequence is taken over by it: its delay and loops must be set before, and it can
  // no longer be played, paused or killed on its own. A sequence can be added to only before it starts,
  // and only while it is not inside another sequence.
  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(float atPosition, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(TweenCallback callback);
  void InsertCallback(float atPosition, TweenCallback callback);

  int KillTargetInside(const void* target, bool complete) override;
  void CollectTargets(std::vector<const void*>& targets) const override;
  void Release() override;

 protected:
  void ApplySegment(double from, double to, long long loop, bool includeStart, bool callbacks) override;
  void ApplyRewind() override;
  void OnLoopRestart() override { ApplyRewind(); }
  void OnLoopEnteredFromEnd() override;
  bool NeedsEveryLoop() const override { return true; }
  void OnKilled(bool callbacks) override;

 private:
  struct Item {
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    TweenCallback callback;
    double begin = 0.0;  // where the tween's own time starts (after its delay), or the callback's time
  };

  bool CanAdd();
  void Place(double at, const std::shared_ptr<TweenCore>& tween);
  void AddItem(Item item);

  std::vector<Item> _items;  // by start time; items of equal time in the order they were added
  double _lastInsert = 0.0;
};

}  // namespace tilvane::tween
