/*
 * Plays entries on numbered tracks, each with one current entry and a queue behind it. Methods
 * that change a track only record what happened in a pending list; Drain then calls the handlers
 * in that order, after the tracks have reached their new state, so a handler may itself set or
 * clear animations. Update advances the tracks first and drains once at the end. Entries that
 * leave a track move to a retired list, which keeps the raw pointers given to callers valid until
 * a later Update clears it.
 */
#include "platform/anim/AnimationState.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"

namespace tilvane::anim {
namespace {

// More loop ends than this in one update are not reported one by one: a loop that short is an authoring error.
constexpr int kMaxLoopsPerUpdate = 1000;

// NaN and infinity become 0, so one bad number cannot stay in a track's time for good.
float Sane(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  // Without data an empty skeleton stands in, so lookups need no null test.
  if (!_data) _data = std::make_shared<SkeletonData>();
}

AnimationState::~AnimationState() = default;

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0 || track >= kMaxTracks)
    throw std::out_of_range("Animation track " + std::to_string(track) + " is out of range");
  // Tracks are created on first use: asking for track 2 on a new state makes 0, 1 and 2, the first
  // two idle.
  if (track >= static_cast<int>(_tracks.size())) _tracks.resize(static_cast<std::size_t>(track) + 1);
  return _tracks[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animationName, bool loop, bool empty) {
  auto entry = std::make_shared<TrackEntry>();
  entry->_trackIndex = track;
  entry->Loop = loop;
  entry->_empty = empty;
  if (empty) {
    entry->_animationName = TrackEntry::kEmptyAnimationName;
    return entry;
  }
  entry->_animationName = std::string(animationName);
  entry->_animation = _data->FindAnimation(animationName);
  // An unknown skeleton was reported by the catalogue already; its animations are not reported one by one.
  if (!entry->_animation && _data->known && _data->FirstReport("animation", animationName))
    core::Log::Error("[Anim]: skeleton \"" + _data->name + "\" has no animation \"" + std::string(animationName) +
                     "\"; it plays with length 0");
  return entry;
}

// The pending record shares ownership, so the entry lives until its handlers have run.
void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event) {
  _pending.push_back({kind, entry, event});
}

// Rebuilds the raw next pointers from the current entry through the queue. It must run after each
// change of either, or an entry could point to one that has gone.
void AnimationState::Relink(Track& track) {
  TrackEntry* previous = track.current.get();
  if (previous) previous->_next = nullptr;
  for (auto& queued : track.queue) {
    if (previous) previous->_next = queued.get();
    previous = queued.get();
    previous->_next = nullptr;
  }
}

// Ends an entry once; the guard makes repeated calls harmless. With complete set, a non-looping
// entry that has not completed reports Complete before End, so code waiting for it is not left
// hanging, even if the entry was dropped from the queue before it started.
void AnimationState::Finish(const std::shared_ptr<TrackEntry>& entry, bool complete) {
  if (entry->_ended) return;
  if (complete && !entry->Loop && entry->_completeCount == 0) {
    entry->_completeCount = 1;
    entry->_completedEarly = true;
    Queue(Kind::Complete, entry);
  }
  entry->_ended = true;
  entry->_next = nullptr;
  Queue(Kind::End, entry);
  _retired.push_back(entry);
}

void AnimationState::SetCurrent(Track& track, std::shared_ptr<TrackEntry> entry, bool interrupt, bool dropQueue) {
  std::shared_ptr<TrackEntry> previous = std::move(track.current);
  track.current = entry;
  // What leaves the track is told before what comes: the previous entry, then the dropped queue.
  if (previous) {
    if (interrupt) Queue(Kind::Interrupt, previous);
    Finish(previous, true);
  }
  if (dropQueue) {
    // The queue is emptied before its entries are finished, so the track no longer holds them when
    // End is reported.
    auto queued = std::move(track.queue);
    track.queue.clear();
    for (auto& dropped : queued) Finish(dropped, true);
  }
  entry->_started = true;
  Queue(Kind::Start, entry);
  Relink(track);
}

void AnimationState::DropQueue(Track& track, bool complete) {
  auto queued = std::move(track.queue);
  track.queue.clear();
  for (auto& entry : queued) Finish(entry, complete);
  Relink(track);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
  Track& t = TrackAt(track);
  auto entry = NewEntry(track, animationName, loop, false);
  SetCurrent(t, entry, true, true);
  Drain();
  // Drain may already have let a handler replace this entry; the retired list then keeps the
  // pointer valid until a later Update.
  return entry.get();
}

void AnimationState::Append(Track& track, std::shared_ptr<TrackEntry> entry, float delay) {
  delay = Sane(delay);
  if (!track.current) {
    // On an idle track the entry becomes current and reports Start at once; a positive delay only
    // holds back its time.
    entry->Delay = std::max(delay, 0.0f);
    SetCurrent(track, std::move(entry), false);
    Drain();
    return;
  }
  const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
  // A delay of zero or less counts from the completion of the entry before it: if that is at 1.0,
  // a delay of -0.2 switches at 0.8. The result is kept from going below 0.
  if (delay <= 0.0f) delay = std::max(delay + last.TrackComplete(), 0.0f);
  entry->Delay = delay;
  track.queue.push_back(std::move(entry));
  Relink(track);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
  Track& t = TrackAt(track);
  auto entry = NewEntry(track, animationName, loop, false);
  TrackEntry* raw = entry.get();
  Append(t, std::move(entry), delay);
  return raw;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Track& t = TrackAt(track);
  auto entry = NewEntry(track, {}, false, true);
  entry->MixDuration = std::max(Sane(mixDuration), 0.0f);
  SetCurrent(t, entry, true, true);
  Drain();
  return entry.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Track& t = TrackAt(track);
  auto entry = NewEntry(track, {}, false, true);
  entry->MixDuration = std::max(Sane(mixDuration), 0.0f);
  TrackEntry* raw = entry.get();
  Append(t, std::move(entry), delay);
  return raw;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  // Goes by index and asks for the count each time, since the handlers run in between may add
  // tracks.
  for (int i = 0; i < TrackCount(); ++i)
    if (_tracks[static_cast<std::size_t>(i)].current) SetEmptyAnimation(i, mixDuration);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= kMaxTracks)
    throw std::out_of_range("Animation track " + std::to_string(track) + " is out of range");
  if (track >= TrackCount()) return;
  Track& t = _tracks[static_cast<std::size_t>(track)];
  auto current = std::move(t.current);
  t.current.reset();
  if (current) Finish(current, true);
  DropQueue(t, true);
  Drain();
}

void AnimationState::ClearTracks() {
  for (auto& t : _tracks) {
    auto current = std::move(t.current);
    t.current.reset();
    if (current) Finish(current, true);
    DropQueue(t, true);
  }
  Drain();
}

// Unlike ClearTracks, this reports End without the early Complete for unfinished entries.
void AnimationState::EndAll() {
  for (auto& t : _tracks) {
    auto current = std::move(t.current);
    t.current.reset();
    if (current) Finish(current, false);
    DropQueue(t, false);
  }
  Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= TrackCount()) return nullptr;
  return _tracks[static_cast<std::size_t>(track)].current.get();
}

void AnimationState::Advance(Track& track, float delta) {
  std::shared_ptr<TrackEntry> entry = track.current;
  if (!entry) return;
  if (entry->Delay > 0.0f) {
    // Time left after the delay is played in the same update: a delay of 0.3 and a delta of 0.5
    // leave 0.2 to play.
    entry->Delay -= delta;
    if (entry->Delay > 0.0f) return;
    delta = -entry->Delay;
    entry->Delay = 0.0f;
  }
  // A negative time scale holds the entry still; it does not play backwards.
  const float step = std::max(Sane(delta * entry->TimeScale), 0.0f);
  // The first update also reports what sits at time 0.
  const float from = entry->_firstUpdate ? -1.0f : entry->_trackTime;
  entry->_trackTime += step;
  entry->_firstUpdate = false;
  const float now = entry->_trackTime;
  const float duration = entry->AnimationDuration();
  static const std::vector<EventData> kNoEvents;
  const auto& events = entry->_animation ? entry->_animation->events : kNoEvents;

  if (entry->Loop && duration > 0.0f) {
    // Walks each loop touched by this update. With a duration of 2, going from 1.5 to 4.5 passes
    // the ends at 2 and 4, so Complete is raised twice, with each loop's events ahead of its end.
    int loop = from < 0.0f ? 0 : static_cast<int>(std::floor(from / duration));
    for (int i = 0; i < kMaxLoopsPerUpdate; ++i, ++loop) {
      const float base = static_cast<float>(loop) * duration;
      if (base > now) break;
      // The start is excluded and the end included, so an event on the border of two updates is
      // raised once.
      for (const auto& e : events)
        if (base + e.time > from && base + e.time <= now) Queue(Kind::Event, entry, &e);
      const float end = base + duration;
      if (end > from && end <= now) {
        ++entry->_completeCount;
        Queue(Kind::Complete, entry);
      }
      if (end > now) break;
    }
  } else {
    // A looping animation of no length completes once, not on every update.
    const float last = entry->Loop ? 0.0f : std::min(now, duration);
    for (const auto& e : events)
      if (e.time > from && e.time <= last) Queue(Kind::Event, entry, &e);
    // The count keeps Complete to one report while the entry stays on the track past its end.
    if (entry->_completeCount == 0 && now >= duration) {
      entry->_completeCount = 1;
      Queue(Kind::Complete, entry);
    }
  }

  if (!track.queue.empty()) {
    std::shared_ptr<TrackEntry> next = track.queue.front();
    // The delay of a queued entry is measured on the current entry's track time, which includes
    // that entry's time scale.
    if (entry->_trackTime >= next->Delay) {
      const float over = entry->_trackTime - next->Delay;
      track.queue.pop_front();
      // The delay has been served; left in place, it would hold the entry back a second time once
      // it is current.
      next->Delay = 0.0f;
      // Time past the switch is carried over, so chains of short animations keep their pace.
      next->_trackTime = entry->TimeScale > 0.0f ? std::max(over / entry->TimeScale * next->TimeScale, 0.0f) : 0.0f;
      SetCurrent(track, std::move(next), true);
    }
  } else if (entry->_empty && entry->_trackTime >= entry->MixDuration) {
    // With nothing queued, an empty animation leaves the track idle once its mix time is over.
    track.current.reset();
    Finish(entry, true);
  }
}

void AnimationState::Update(float delta) {
  // Not during a drain, when handlers up the call stack may still use a retired entry.
  if (!_draining) _retired.clear();
  delta = std::max(Sane(delta * TimeScale), 0.0f);
  for (auto& track : _tracks) Advance(track, delta);
  Drain();
}

void AnimationState::Drain() {
  if (_draining) return;  // the outer pass runs what this call raised
  _draining = true;
  struct Reset {
    AnimationState* self;
    // Runs also when a handler throws; otherwise the flag would stay set and no later callback
    // would be delivered.
    ~Reset() {
      self->_pending.clear();
      self->_draining = false;
    }
  } reset{this};
  // The size is read again each time round, so what handlers raise is delivered in this same pass.
  for (std::size_t i = 0; i < _pending.size(); ++i) {
    const Pending p = _pending[i];  // handlers may raise more and move the vector
    TrackEntry& e = *p.entry;
    switch (p.kind) {
      case Kind::Start:
        // For each kind, the entry's own handlers run before those of the whole state.
        e.Start.Invoke(e);
        Start.Invoke(e);
        break;
      case Kind::Interrupt:
        e.Interrupt.Invoke(e);
        Interrupt.Invoke(e);
        break;
      case Kind::End:
        e.End.Invoke(e);
        End.Invoke(e);
        break;
      case Kind::Complete:
        e.Complete.Invoke(e);
        Complete.Invoke(e);
        break;
      case Kind::Event:
        e.Event.Invoke(e, *p.event);
        Event.Invoke(e, *p.event);
        break;
    }
  }
}

}  // namespace tilvane::anim
