// One animation set or queued on a track of an AnimationState.
//
// Completion rule: `Complete` runs at each end of the animation (every loop end for a looping one). A
// non-looping entry that leaves its track before reaching its end (replaced, cleared, or dropped from the
// queue) still raises `Complete` exactly once, then, with `CompletedEarly()` true, so whatever waits for it
// (a locked board slot) is released. An animation the skeleton lacks has length 0 and completes on the next
// update. Destroying the skeleton ends its entries (`End`) without completing them: their view is gone.
//
// Pointers to an entry stay valid until the update after its `End` has run.
#pragma once
#include <string>

#include "platform/anim/GuardedEvent.h"
#include "platform/anim/SkeletonData.h"

namespace tilvane::anim {

class AnimationState;

class TrackEntry {
 public:
  static constexpr const char* kEmptyAnimationName = "<empty>";

  int TrackIndex() const { return _trackIndex; }
  const std::string& AnimationName() const { return _animationName; }
  // Null for the empty animation and for a name the skeleton lacks.
  const AnimationData* Animation() const { return _animation; }
  bool IsEmptyAnimation() const { return _empty; }
  bool IsMissing() const { return !_empty && !_animation; }
  float AnimationDuration() const { return _animation ? _animation->duration : 0.0f; }

  // Seconds since the entry started playing, scaled by its and the state's time scale.
  float TrackTime() const { return _trackTime; }
  // Position within the animation: wrapped for a looping one, held at the end otherwise.
  float AnimationTime() const;
  // The track time at which the animation next reaches its end (now, for one already past its end).
  float TrackComplete() const;
  // Loop ends reached so far (at most 1 for a non-looping entry).
  int CompleteCount() const { return _completeCount; }
  bool IsComplete() const { return _completeCount > 0; }
  bool CompletedEarly() const { return _completedEarly; }
  bool HasStarted() const { return _started; }
  bool HasEnded() const { return _ended; }
  TrackEntry* Next() const { return _next; }

  bool Loop = false;
  float TimeScale = 1.0f;
  // Queued: track time of the previous entry at which this one starts. Current: seconds to wait before it plays.
  float Delay = 0.0f;
  // Kept for the game's choices; the stand-in does not blend poses. For the empty animation it is how long the
  // track stays taken before it is cleared.
  float MixDuration = 0.0f;

  GuardedEvent<TrackEntry&> Start;
  GuardedEvent<TrackEntry&> Interrupt;
  GuardedEvent<TrackEntry&> End;
  GuardedEvent<TrackEntry&> Complete;
  GuardedEvent<TrackEntry&, const EventData&> Event;

 private:
  friend class AnimationState;

  int _trackIndex = 0;
  std::string _animationName;
  const AnimationData* _animation = nullptr;
  bool _empty = false;
  float _trackTime = 0.0f;
  bool _firstUpdate = true;
  int _completeCount = 0;
  bool _completedEarly = false;
  bool _started = false;
  bool _ended = false;
  TrackEntry* _next = nullptr;
};

}  // namespace tilvane::anim
