// The tracks of a skeleton: each plays one animation and keeps a queue of the ones that follow it. Higher
// tracks are drawn over lower ones. The completion rule is on TrackEntry.
//
// Callbacks run after the state has settled: those raised by an update run at its end, those raised by a call
// (an interrupted entry's) before the call returns. A callback may set, queue or clear animations; what it
// raises runs in the same pass.
#pragma once
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/GuardedEvent.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace tilvane::anim {

class AnimationState {
 public:
  // Tracks are numbered from 0; numbers outside [0, kMaxTracks) are programming errors.
  static constexpr int kMaxTracks = 64;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Replaces what plays on the track and drops its queue. A name the skeleton lacks is logged once and plays
  // with length 0.
  TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
  // Queues after the last entry of the track. delay <= 0: starts when the previous entry next reaches its end,
  // plus delay; delay > 0: after that much of the previous entry's track time. On an empty track it plays now,
  // after `delay` seconds when positive.
  TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
  // Lets the track go back to nothing after `mixDuration` seconds.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  void SetEmptyAnimations(float mixDuration);
  void ClearTrack(int track);
  void ClearTracks();

  // The entry playing on the track, or null.
  TrackEntry* GetCurrent(int track) const;
  // One past the highest track that has ever been used.
  int TrackCount() const { return static_cast<int>(_tracks.size()); }

  // Advances every track by `delta` seconds (times TimeScale) and runs the callbacks that raised.
  void Update(float delta);

  const SkeletonData& Data() const { return *_data; }

  float TimeScale = 1.0f;

  // Raised for every entry, after the entry's own handlers.
  GuardedEvent<TrackEntry&> Start;
  GuardedEvent<TrackEntry&> Interrupt;
  GuardedEvent<TrackEntry&> End;
  GuardedEvent<TrackEntry&> Complete;
  GuardedEvent<TrackEntry&, const EventData&> Event;

  // For the owner's tear-down: ends every entry without completing it.
  void EndAll();

 private:
  enum class Kind { Start, Interrupt, End, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event;
  };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  Track& TrackAt(int track);
  std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view animationName, bool loop, bool empty);
  // The entry takes the track now; the previous one is interrupted and, with `dropQueue`, the queue dropped.
  void SetCurrent(Track& track, std::shared_ptr<TrackEntry> entry, bool interrupt, bool dropQueue = false);
  void Append(Track& track, std::shared_ptr<TrackEntry> entry, float delay);
  // The entry leaves its track: an unfinished non-looping one completes early (if `complete`), then it ends.
  void Finish(const std::shared_ptr<TrackEntry>& entry, bool complete);
  void DropQueue(Track& track, bool complete);
  void Advance(Track& track, float delta);
  void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
  void Drain();
  void Relink(Track& track);

  std::shared_ptr<const SkeletonData> _data;
  std::vector<Track> _tracks;
  std::vector<Pending> _pending;
  // Entries that ended; kept until the next update so pointers handed out stay valid through their callbacks.
  std::vector<std::shared_ptr<TrackEntry>> _retired;
  bool _draining = false;
};

}  // namespace tilvane::anim
