/*
 * Drives the animation state with fixed time steps and checks when entries complete, end, fire
 * their events and give way to the next one. Tests set or queue animations on numbered tracks,
 * attach handlers to the returned entry or to the whole state, and then call Update, which moves
 * time on. The rule behind most of them is that a non-looping entry completes exactly once,
 * whether it plays out, is cut short or is dropped from the queue.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Log.h"

namespace tilvane::anim {
namespace {

// The times are chosen for their edges: "blink" sits at the very start of a loop and "settle"
// exactly on the end of its animation. "explosion" uses the short form, a bare duration with no
// events.
constexpr const char* kSkeletons = R"({"skeletons": {"box": {
  "animations": {
    "idle": {"duration": 1.0, "events": [{"name": "blink", "time": 0.0}, {"name": "tap", "time": 0.5}]},
    "hit": {"duration": 0.5, "events": [{"name": "impact", "time": 0.25}, {"name": "settle", "time": 0.5}]},
    "explosion": 0.75
  }}}})";

std::shared_ptr<const SkeletonData> BoxData() { return SkeletonCatalogue::Parse(kSkeletons)->Find("box"); }

// Everything the state raised, as "<kind> <animation>[ <detail>]".
struct Journal {
  std::vector<std::string> lines;
  // The handlers keep this journal's address, so it must stay in place while the state raises
  // events.
  void Attach(AnimationState& state) {
    state.Start += [this](TrackEntry& e) { lines.push_back("start " + e.AnimationName()); };
    state.Interrupt += [this](TrackEntry& e) { lines.push_back("interrupt " + e.AnimationName()); };
    state.End += [this](TrackEntry& e) { lines.push_back("end " + e.AnimationName()); };
    state.Complete += [this](TrackEntry& e) {
      // The suffix separates an animation that was cut off from one that played to its end.
      lines.push_back("complete " + e.AnimationName() + (e.CompletedEarly() ? " early" : ""));
    };
    state.Event += [this](TrackEntry& e, const EventData& ev) { lines.push_back("event " + e.AnimationName() + " " + ev.name); };
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// The handler is added after the entry has been set, so it counts only completions raised later,
// which is enough because setting an animation does not complete it.
int CompletesOf(TrackEntry* entry, int* counter) {
  entry->Complete += [counter](TrackEntry&) { ++*counter; };
  return 0;
}

TEST(AnimationStateTest, NonLoopingCompletesOnceAtItsEndAndLoopingAtEveryLoopEnd) {
  AnimationState state(BoxData());
  int hitCompletes = 0, idleCompletes = 0;
  TrackEntry* hit = state.SetAnimation(0, "hit", false);
  CompletesOf(hit, &hitCompletes);
  TrackEntry* idle = state.SetAnimation(1, "idle", true);
  CompletesOf(idle, &idleCompletes);

  state.Update(0.4f);
  EXPECT_EQ(hitCompletes, 0);
  state.Update(0.1f);
  EXPECT_EQ(hitCompletes, 1);
  EXPECT_TRUE(hit->IsComplete());
  EXPECT_FALSE(hit->CompletedEarly());
  for (int i = 0; i < 6; ++i) state.Update(0.5f);  // 3.5 s in all
  EXPECT_EQ(hitCompletes, 1) << "a finished animation holds its last pose without completing again";
  // After 3.5 s the one-second loop has ended at 1, 2 and 3. It stands at 0.5 within the fourth
  // pass, whose end comes at 4.0 on the track.
  EXPECT_EQ(idleCompletes, 3);
  EXPECT_EQ(state.GetCurrent(0), hit) << "a finished non-looping entry stays until something replaces it";
  EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.5f);
  EXPECT_FLOAT_EQ(idle->TrackComplete(), 4.0f);
}

TEST(AnimationStateTest, AnUnfinishedEntryThatLeavesItsTrackCompletesExactlyOnce) {
  // Board slots stay locked until completion, so every way of cutting an animation short must release it.
  struct Case {
    const char* name;
    std::function<void(AnimationState&)> cut;
  };
  const std::vector<Case> cases = {
      {"replaced by another animation", [](AnimationState& s) { s.SetAnimation(0, "explosion", false); }},
      {"replaced by the empty animation", [](AnimationState& s) { s.SetEmptyAnimation(0, 0.2f); }},
      {"track cleared", [](AnimationState& s) { s.ClearTrack(0); }},
      {"all tracks cleared", [](AnimationState& s) { s.ClearTracks(); }},
      {"cut by a queued animation that starts early",
       [](AnimationState& s) {
         // The hit has already played 0.2 s, more than the delay of 0.1, so an update of no length
         // is enough to make the switch.
         s.AddAnimation(0, "idle", true, 0.1f);
         s.Update(0.0f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationState state(BoxData());
    // The counters live outside the entry, so they can be read after the entry has left its track.
    int completes = 0, ends = 0;
    TrackEntry* hit = state.SetAnimation(0, "hit", false);
    hit->Complete += [&](TrackEntry& e) {
      ++completes;
      EXPECT_TRUE(e.CompletedEarly());
    };
    hit->End += [&](TrackEntry&) { ++ends; };
    state.Update(0.2f);
    c.cut(state);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(ends, 1);
    // Two more seconds, far past the 0.5 s the hit would have lasted, to catch a completion that
    // still fires at its natural end.
    for (int i = 0; i < 10; ++i) state.Update(0.2f);
    EXPECT_EQ(completes, 1) << "never a second time";
    EXPECT_EQ(ends, 1);
  }
}

TEST(AnimationStateTest, InterruptionRaisesItsEventsInOrderAndLoopsAreNotCompletedByIt) {
  AnimationState state(BoxData());
  Journal journal;
  journal.Attach(state);
  state.SetAnimation(0, "idle", true);
  state.Update(0.3f);  // idle's time-0 event
  state.AddAnimation(0, "explosion", false, 5.0f);  // dropped when hit replaces the track
  state.SetAnimation(0, "hit", false);
  // The explosion never started, yet it completes early and ends, so whoever waits for it is
  // released. The interrupted loop ends without completing, and the new animation starts only
  // after all the old ones are dealt with.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start idle", "event idle blink", "interrupt idle", "end idle",
                                                     "complete explosion early", "end explosion", "start hit"}));
}

TEST(AnimationStateTest, AnAnimationTheSkeletonLacksIsLoggedOnceAndCompletesOnTheNextUpdate) {
  core::LogCapture log;
  AnimationState state(BoxData());
  int completes = 0;
  TrackEntry* missing = state.SetAnimation(0, "wobble", false);
  CompletesOf(missing, &completes);
  // A missing animation still gives a usable entry of zero length, so callers can attach handlers
  // as usual.
  EXPECT_TRUE(missing->IsMissing());
  EXPECT_FLOAT_EQ(missing->AnimationDuration(), 0.0f);
  // Completing inside the call would be too soon for a handler that can be attached only once the
  // entry is returned.
  EXPECT_EQ(completes, 0) << "not inside the call that set it";
  state.Update(0.016f);
  EXPECT_EQ(completes, 1);

  int again = 0;
  CompletesOf(state.SetAnimation(1, "wobble", true), &again);
  state.Update(0.016f);
  state.Update(0.016f);
  EXPECT_EQ(again, 1) << "a looping animation of no length completes once, not every update";
  // The same name was asked for twice, on two tracks, and is reported once.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("wobble"));
}

TEST(AnimationStateTest, QueuedAnimationsFollowTheEndOfThePreviousOne) {
  AnimationState state(BoxData());
  Journal journal;
  journal.Attach(state);
  state.SetAnimation(0, "hit", false);                // 0.5 s
  TrackEntry* idle = state.AddAnimation(0, "idle", true, 0.0f);  // at hit's end
  TrackEntry* boom = state.AddAnimation(0, "explosion", false, 0.0f);  // at idle's first loop end
  // The queue is a chain: each waiting entry hangs on the one before it.
  EXPECT_EQ(state.GetCurrent(0)->Next(), idle);
  EXPECT_EQ(idle->Next(), boom);

  state.Update(0.25f);
  state.Update(0.25f);
  EXPECT_EQ(state.GetCurrent(0), idle);
  EXPECT_EQ(journal.Count("complete hit"), 1);
  EXPECT_EQ(journal.Count("complete hit early"), 0);
  // The hit ended at 0.5 s and handed over to idle. Idle is now at 0.6 of its first loop, and the
  // next 0.4 brings it to 1.0, where the explosion takes over.
  state.Update(0.6f);
  EXPECT_EQ(state.GetCurrent(0), idle);
  state.Update(0.4f);
  EXPECT_EQ(state.GetCurrent(0), boom);
  EXPECT_EQ(journal.Count("complete idle"), 1);

  // Queued on a track whose animation has finished long ago: it starts on the next update.
  state.Update(3.0f);
  // The explosion lasts 0.75 s and has been finished for over two seconds, so its end is already
  // past when this entry is queued.
  TrackEntry* late = state.AddAnimation(0, "hit", false, 0.0f);
  state.Update(0.01f);
  EXPECT_EQ(state.GetCurrent(0), late);

  // With a positive delay it waits for that much of the previous entry's time.
  TrackEntry* delayed = state.AddAnimation(0, "idle", false, 0.3f);
  state.Update(0.2f);
  EXPECT_EQ(state.GetCurrent(0), late);
  state.Update(0.2f);
  EXPECT_EQ(state.GetCurrent(0), delayed);
  // The hit had played 0.01 s when it started, and then 0.2 twice, which makes 0.41. That is 0.11
  // past the delay of 0.3, and the new entry begins with it.
  EXPECT_NEAR(delayed->TrackTime(), 0.11f, 1e-5f) << "time past the switch is carried over";
}

TEST(AnimationStateTest, TheEmptyAnimationFreesTheTrackAfterItsMix) {
  AnimationState state(BoxData());
  state.SetAnimation(1, "hit", false);
  TrackEntry* empty = state.SetEmptyAnimation(1, 0.2f);
  EXPECT_TRUE(empty->IsEmptyAnimation());
  EXPECT_EQ(state.GetCurrent(1), empty);
  state.Update(0.1f);
  // Halfway through the mix of 0.2 the empty entry still holds the track; the second 0.1 completes
  // the mix and frees it.
  EXPECT_EQ(state.GetCurrent(1), empty);
  state.Update(0.1f);
  EXPECT_EQ(state.GetCurrent(1), nullptr);

  state.SetAnimation(1, "hit", false);
  state.SetEmptyAnimation(1, 0.0f);
  state.Update(0.0f);
  EXPECT_EQ(state.GetCurrent(1), nullptr) << "with no mix the track is free on the next update";

  state.SetAnimation(2, "idle", true);
  state.AddEmptyAnimation(2, 0.0f, 0.0f);
  state.Update(0.5f);
  // A delay of zero behind a loop means its next loop end, so at 0.5 s idle is still playing.
  EXPECT_NE(state.GetCurrent(2), nullptr);
  state.Update(0.5f);  // idle's loop end, then the empty animation
  state.Update(0.0f);
  EXPECT_EQ(state.GetCurrent(2), nullptr);
}

TEST(AnimationStateTest, UserEventsFireAtTheirTimesBeforeTheCompletion) {
  AnimationState state(BoxData());
  Journal journal;
  journal.Attach(state);
  state.SetAnimation(0, "hit", false);
  state.Update(0.2f);
  EXPECT_EQ(journal.Count("event hit impact"), 0);
  state.Update(0.3f);
  const std::vector<std::string> expected = {"start hit", "event hit impact", "event hit settle", "complete hit"};
  // The last update covers 0.2 to 0.5 and so passes both events. "settle" falls on the same
  // instant as the completion and still comes first.
  EXPECT_EQ(journal.lines, expected);

  Journal loop;
  AnimationState looping(BoxData());
  loop.Attach(looping);
  looping.SetAnimation(0, "idle", true);
  for (int i = 0; i < 10; ++i) looping.Update(0.25f);  // 2.5 s: three starts of a loop, two loop ends
  EXPECT_EQ(loop.Count("event idle blink"), 3);
  // The taps come at 0.5, 1.5 and 2.5, the last one exactly where the final update stops, so an
  // event on the end of a step belongs to that step.
  EXPECT_EQ(loop.Count("event idle tap"), 3);
  EXPECT_EQ(loop.Count("complete idle"), 2);
}

TEST(AnimationStateTest, TimeScalesOfTheEntryAndTheStateMultiply) {
  AnimationState state(BoxData());
  int completes = 0;
  TrackEntry* hit = state.SetAnimation(0, "hit", false);
  CompletesOf(hit, &completes);
  hit->TimeScale = 2.0f;
  state.TimeScale = 0.5f;
  // Scales of 2 and 0.5 cancel out: 0.45 s stays short of the 0.5 s length, and 0.1 more passes
  // it.
  state.Update(0.45f);
  EXPECT_EQ(completes, 0);
  state.Update(0.1f);
  EXPECT_EQ(completes, 1);

  state.TimeScale = 0.0f;
  TrackEntry* frozen = state.SetAnimation(0, "hit", false);
  // With the state's scale at zero, even ten seconds add nothing to the track.
  state.Update(10.0f);
  EXPECT_FLOAT_EQ(frozen->TrackTime(), 0.0f);
  EXPECT_FALSE(frozen->IsComplete());
}

TEST(AnimationStateTest, CallbacksMayChainAnimationsAndOneThatThrowsDoesNotStopTheOthers) {
  core::LogCapture log;
  AnimationState state(BoxData());
  std::vector<std::string> order;
  TrackEntry* creation = state.SetAnimation(1, "hit", false);
  // As the board's items do: when the creation animation ends, the track goes back to nothing.
  creation->Complete += [&](TrackEntry&) {
    order.push_back("first");
    // The exception is caught and logged by the state, so one broken handler cannot keep the rest
    // from hearing of the completion.
    throw std::runtime_error("broken view");
  };
  creation->Complete += [&](TrackEntry&) {
    order.push_back("second");
    // Replaces the entry whose completion is being raised. The state's own handler runs after
    // those of the entry and must still be given "hit", not the empty animation that now holds the
    // track.
    state.SetEmptyAnimation(1, 0.0f);
  };
  state.Complete += [&](TrackEntry& e) { order.push_back("state " + e.AnimationName()); };
  state.Update(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "state hit"}));
  EXPECT_TRUE(log.Contains("broken view"));
  state.Update(0.0f);
  EXPECT_EQ(order.back(), "state <empty>");
  EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST(AnimationStateTest, TracksOutsideTheRangeAreProgrammingErrors) {
  AnimationState state(BoxData());
  EXPECT_THROW(state.SetAnimation(-1, "hit", false), std::out_of_range);
  // kMaxTracks is the first index past the last track.
  EXPECT_THROW(state.AddAnimation(AnimationState::kMaxTracks, "hit", false, 0.0f), std::out_of_range);
  EXPECT_THROW(state.ClearTrack(-2), std::out_of_range);
  // Track 7 is in range but was never used: reading it gives null and clearing it does nothing,
  // while an index out of range throws.
  EXPECT_EQ(state.GetCurrent(7), nullptr);
  EXPECT_NO_THROW(state.ClearTrack(7));
}

}  // namespace
}  // namespace tilvane::anim
