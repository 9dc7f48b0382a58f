/*
 * Plays a sorted row of items, each a child tween or a callback, by mapping the sequence's time
 * onto each child's own time. Adding goes through CanAdd, and for tweens through Place, which
 * attaches them and extends the duration where needed. During play the base class hands
 * ApplySegment a span inside one loop, and children are moved with GotoFull; the rewind and loop
 * hooks put them at their start or end. A callback may kill the sequence in the middle of a pass,
 * so the play loops check IsActive before each item.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tilvane::tween {
namespace {

constexpr double kTimeEpsilon = 1e-6;

double SafeTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

}  // namespace

SequenceCore::SequenceCore() : TweenCore(0.0f) {}

bool SequenceCore::CanAdd() {
  if (!IsActive()) return false;  // a dead sequence ignores everything
  if (Started()) throw std::logic_error("Sequence: tweens can be added only before the sequence starts");
  if (IsNested()) throw std::logic_error("Sequence: a sequence inside another sequence can no longer be added to");
  return true;
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween) throw std::invalid_argument("Sequence: cannot add an empty tween handle");
  if (tween.get() == this) throw std::invalid_argument("Sequence: cannot add a sequence to itself");
  if (!tween->IsActive()) return;  // already killed: nothing to play
  if (tween->IsNested()) throw std::invalid_argument("Sequence: the tween is already inside a sequence");
  if (tween->Started()) throw std::invalid_argument("Sequence: the tween has already started playing");
  const double begin = at + tween->DelaySeconds();
  // Attaching comes before FullDuration is read, because it cuts endless loops to one. Otherwise
  // the child's infinite length would make the sequence infinite too.
  tween->AttachTo(shared_from_this());
  SetDuration(std::max(OwnDuration(), begin + tween->FullDuration()));
  // Keeps the position before the delay, so a joined tween lines up with the slot and not with the
  // delayed start. Appending a tween of length 1 and delay 0.5 at 2 gives begin 2.5, duration 3.5
  // and a join position of 2.
  _lastInsert = at;
  AddItem(Item{tween, nullptr, begin});
}

void SequenceCore::AddItem(Item item) {
  auto at = std::upper_bound(_items.begin(), _items.end(), item.begin,
                             [](double t, const Item& existing) { return t < existing.begin; });
  _items.insert(at, std::move(item));
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  if (CanAdd()) Place(OwnDuration(), tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (CanAdd()) Place(_lastInsert, tween);
}

void SequenceCore::Insert(float atPosition, const std::shared_ptr<TweenCore>& tween) {
  if (CanAdd()) Place(SafeTime(atPosition), tween);
}

void SequenceCore::AppendInterval(float seconds) {
  if (!CanAdd()) return;
  _lastInsert = OwnDuration();
  SetDuration(OwnDuration() + SafeTime(seconds));
}

void SequenceCore::PrependInterval(float seconds) {
  if (!CanAdd()) return;
  const double shift = SafeTime(seconds);
  for (auto& item : _items) item.begin += shift;
  _lastInsert += shift;
  SetDuration(OwnDuration() + shift);
}

void SequenceCore::AppendCallback(TweenCallback callback) {
  // Leaves _lastInsert alone, so a Join after a callback still lines up with the last tween or
  // interval.
  if (CanAdd() && callback) AddItem(Item{nullptr, std::move(callback), OwnDuration()});
}

void SequenceCore::InsertCallback(float atPosition, TweenCallback callback) {
  if (!CanAdd() || !callback) return;
  const double at = SafeTime(atPosition);
  SetDuration(std::max(OwnDuration(), at));
  AddItem(Item{nullptr, std::move(callback), at});
}

void SequenceCore::ApplySegment(double from, double to, long long, bool includeStart, bool callbacks) {
  if (to >= from) {
    // Forwards: earlier items first, so a later tween starts from what the earlier ones left.
    for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
      Item& item = _items[i];
      if (!item.tween) {
        // The start of the span is excluded: a callback at 1.0 runs in the step from 0.5 to 1.0
        // and not again in the step from 1.0 to 1.5. includeStart lets one at 0 run when a loop
        // begins.
        const bool passed = item.begin > from + kTimeEpsilon || (includeStart && item.begin <= from + kTimeEpsilon);
        if (callbacks && passed && item.begin <= to + kTimeEpsilon) Fire(item.callback);
        continue;
      }
      TweenCore& child = *item.tween;
      if (!child.IsActive() || to + kTimeEpsilon < item.begin) continue;
      const double full = child.FullDuration();
      const double local = std::clamp(to - item.begin, 0.0, full);
      // A child already at this position is left alone, but an unstarted one must go even to 0, so
      // that it reads its start value. The finishing test covers a zero-length child after a
      // rewind: its position is 0 before and after, and only the completion flag tells that it has
      // to play again.
      const bool moved = !child.Started() || local != child.FullPosition();
      const bool finishing = local >= full && !child.IsComplete();
      if (moved || finishing) child.GotoFull(local, callbacks);
    }
    return;
  }
  // Backwards (a yoyo loop): later items first. A callback at the turning point ran on the way there.
  for (std::size_t i = _items.size(); i-- > 0 && IsActive();) {
    Item& item = _items[i];
    if (!item.tween) {
      if (callbacks && item.begin < from - kTimeEpsilon && item.begin >= to - kTimeEpsilon) Fire(item.callback);
      continue;
    }
    TweenCore& child = *item.tween;
    if (!child.IsActive() || !child.Started()) continue;
    if (to + kTimeEpsilon < item.begin) {
      if (child.FullPosition() != 0.0 || child.IsComplete()) child.GotoStart(callbacks);
      continue;
    }
    const double local = std::clamp(to - item.begin, 0.0, child.FullDuration());
    if (local != child.FullPosition()) child.GotoFull(local, callbacks);
  }
}

void SequenceCore::ApplyRewind() {
  // Latest first, so the earliest tween's start value is the one left on a shared property.
  for (std::size_t i = _items.size(); i-- > 0;) {
    auto& tween = _items[i].tween;
    if (tween && tween->IsActive() && tween->Started()) tween->RewindSilently();
  }
}

void SequenceCore::OnLoopEnteredFromEnd() {
  for (auto& item : _items) {
    if (item.tween && item.tween->IsActive()) item.tween->GotoFull(item.tween->FullDuration(), false);
  }
}

void SequenceCore::OnKilled(bool callbacks) {
  for (auto& item : _items) {
    // KillInternal passes by the refusal that Kill gives for nested tweens, and does nothing for
    // children already killed.
    if (item.tween) item.tween->KillInternal(callbacks);
  }
}

int SequenceCore::KillTargetInside(const void* target, bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
    // The copied pointer keeps the child alive through its own callbacks. A nested sequence that
    // has this target itself is killed as a whole and counts as one; other children search inside
    // themselves.
    auto tween = _items[i].tween;
    if (!tween || !tween->IsActive()) continue;
    if (tween->Target() == target) {
      if (complete) tween->GotoFull(tween->FullDuration(), true);
      tween->KillInternal(true);
      ++killed;
    } else {
      killed += tween->KillTargetInside(target, complete);
    }
  }
  return killed;
}

void SequenceCore::CollectTargets(std::vector<const void*>& targets) const {
  TweenCore::CollectTargets(targets);
  for (const Item& item : _items)
    if (item.tween) item.tween->CollectTargets(targets);
}

void SequenceCore::Release() {
  TweenCore::Release();
  for (auto& item : _items) {
    if (item.tween) item.tween->Release();
  }
  _items.clear();
}

}  // namespace tilvane::tween
