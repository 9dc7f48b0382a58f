/*
 * Checks how a sequence lays tweens, intervals, callbacks and other sequences on one timeline and
 * plays them back. Each test builds its sequences, then drives them with the fixture's Frame and
 * Frames, which begin a frame of the given length and update the tween manager. The tweens write
 * to locals through references, and callbacks raise counters or push names into a vector, so the
 * checks see both values and order. Many tests step by 0.25 s, whose sums are exact in binary
 * floats, so boundaries such as 1.5 s are met exactly. A sequence has to be fully built before its
 * first frame, as the misuse test shows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"

namespace tilvane::tween::testing {
namespace {

using SequenceTest = TweenFixture;

// The tween fills 0 to 1 s and the interval 1 to 1.5 s, so the callback sits at 1.5 s. The ten
// frames after that show that an ended sequence does not run it again.
TEST_F(SequenceTest, CallbackAfterATweenAndAnIntervalRunsAtTheirEnd) {
  float value = 0.0f;
  int calls = 0;
  Sequence sequence =
      NewSequence().Append(FloatTo(value, 1.0f, 1.0f)).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  Frames(14, 0.1f);  // 1.4 s
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(value, 1.0f);
  Frame(0.1f);  // 1.5 s
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sequence.IsActive());
  Frames(10, 0.1f);
  EXPECT_EQ(calls, 1);
}

// Before the prepend, a runs 0 to 1, b joins a's start and runs 0 to 0.5, c runs 1 to 1.5, and d
// is inserted at 0.25 to 0.75. PrependInterval then shifts them and both callbacks by 1 s, which
// makes the length 1.5 + 1 = 2.5.
TEST_F(SequenceTest, AppendJoinInsertAndPrependPlaceItemsOnTheTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> calls;
  Sequence sequence = NewSequence()
                          .Append(FloatTo(a, 1.0f, 1.0f))
                          .Join(FloatTo(b, 1.0f, 0.5f))
                          .Append(FloatTo(c, 1.0f, 0.5f))
                          .Insert(0.25f, FloatTo(d, 1.0f, 0.5f))
                          .InsertCallback(1.25f, [&] { calls.push_back("at 1.25"); })
                          .AppendCallback([&] { calls.push_back("end"); })
                          .PrependInterval(1.0f)
                          .OnComplete([&] { calls.push_back("complete"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  Frames(4, 0.25f);  // still in the prepended interval
  EXPECT_FLOAT_EQ(a + b + c + d, 0.0f);
  // Six frames make 1.5 s, or 0.5 s on the unshifted timeline. There d is (0.5 - 0.25) / 0.5 =
  // half done, b has ended and c has not begun.
  Frames(2, 0.25f);  // 0.5 s into the items
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(c, 0.0f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_TRUE(calls.empty());
  Frames(3, 0.25f);  // 1.25 s
  EXPECT_FLOAT_EQ(c, 0.5f);
  EXPECT_EQ(calls, std::vector<std::string>{"at 1.25"});
  // At 2.5 s the callback appended at the end and the sequence's own completion fall on the same
  // frame, and the callback must come first.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"at 1.25", "end", "complete"}));
}

// A child reads its start value when the timeline reaches it. At 1.5 s the second tween is halfway
// from 10 to 20, so 15; had it read 0 when it was made, it would show 10.
TEST_F(SequenceTest, EachTweenStartsFromWhatTheOneBeforeLeft) {
  float appended = 0.0f, inserted = 0.0f;
  NewSequence().Append(FloatTo(appended, 10.0f, 1.0f)).Append(FloatTo(appended, 20.0f, 1.0f));
  // Inserted out of order: the timeline, not the order of the calls, decides.
  NewSequence().Insert(1.0f, FloatTo(inserted, 20.0f, 1.0f)).Insert(0.0f, FloatTo(inserted, 10.0f, 1.0f));
  Frames(6, 0.25f);
  EXPECT_FLOAT_EQ(appended, 15.0f);
  EXPECT_FLOAT_EQ(inserted, 15.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(appended, 20.0f);
  EXPECT_FLOAT_EQ(inserted, 20.0f);
}

// A single 10 s step passes the whole 3 s timeline. Nothing may be skipped, and the child's own
// OnComplete must run between the callbacks on either side of it.
TEST_F(SequenceTest, OneLongFrameRunsEverythingInOrder) {
  float value = 0.0f;
  std::vector<std::string> calls;
  NewSequence()
      .AppendCallback([&] { calls.push_back("first"); })
      .Append(FloatTo(value, 5.0f, 1.0f).OnComplete([&] { calls.push_back("tween done"); }))
      .AppendCallback([&] { calls.push_back("middle"); })
      .AppendInterval(2.0f)
      .AppendCallback([&] { calls.push_back("last"); })
      .OnComplete([&] { calls.push_back("complete"); });
  Frame(10.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "tween done", "middle", "last", "complete"}));
  EXPECT_FLOAT_EQ(value, 5.0f);
}

// A callback at time 0 is the edge case: it must wait for the delay, run on the frame that lands
// exactly on the start, and not run again as the interval plays.
TEST_F(SequenceTest, CallbackAtTheStartRunsOnTheFirstFrameOnly) {
  int calls = 0;
  NewSequence().AppendCallback([&] { ++calls; }).AppendInterval(1.0f).SetDelay(0.5f);
  Frame(0.25f);
  EXPECT_EQ(calls, 0);
  Frame(0.25f);  // delay over: the sequence is at its start
  EXPECT_EQ(calls, 1);
  Frames(2, 0.25f);
  EXPECT_EQ(calls, 1);
}

// One loop lasts 1 + 0.5 = 1.5 s, so three end at 4.5 s, which is 18 frames of 0.25 s.
TEST_F(SequenceTest, RestartLoopsReplayTheChildrenFromTheirStart) {
  float value = 0.0f, later = 0.0f;
  int callbacks = 0, steps = 0, completes = 0, childCompletes = 0;
  NewSequence()
      .Append(FloatTo(value, 10.0f, 1.0f).OnComplete([&] { ++childCompletes; }))
      .AppendCallback([&] { ++callbacks; })
      .Append(FloatTo(later, 10.0f, 0.5f))
      .SetLoops(3)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Frames(5, 0.25f);  // 1.75 s: into the second loop
  // 1.75 s is 0.25 s into the second loop, so value has gone back to 0 and climbed to 2.5.
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(later, 0.0f);  // back at its start, though not reached yet in this loop
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(steps, 1);
  Frames(11, 0.25f);  // 4.5 s: the end
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(childCompletes, 3);
  // The last loop counts as a step too, while OnComplete waits for the end of the whole run.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FLOAT_EQ(later, 10.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheChildrenBackwards) {
  float first = 0.0f, second = 0.0f;
  int middle = 0;
  Sequence sequence = NewSequence()
                          .Append(FloatTo(first, 10.0f, 1.0f))
                          .AppendCallback([&] { ++middle; })
                          .Append(FloatTo(second, 10.0f, 1.0f))
                          .SetLoops(2, LoopType::Yoyo);
  Frames(8, 0.25f);  // forwards to the end
  EXPECT_FLOAT_EQ(first, 10.0f);
  EXPECT_FLOAT_EQ(second, 10.0f);
  // 2.5 s is 0.5 s into the way back. The later child is undone first, so second is at 5 while
  // first still holds its end value.
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(second, 5.0f);
  EXPECT_FLOAT_EQ(first, 10.0f);
  // At 3.5 s second has been back at 0 since 3 s, and first is halfway down.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(second, 0.0f);
  EXPECT_FLOAT_EQ(first, 5.0f);
  EXPECT_EQ(middle, 2);  // passed once each way
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(first, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
}

// The inner sequence lasts 0.5 s after a 0.5 s interval, so an outer loop takes 1 s and two take 2
// s.
TEST_F(SequenceTest, NestedSequencesFollowTheirParent) {
  float value = 0.0f;
  int innerCallbacks = 0, outerCompletes = 0;
  Sequence inner = NewSequence().Append(FloatTo(value, 4.0f, 0.5f)).AppendCallback([&] { ++innerCallbacks; });
  Sequence outer = NewSequence()
                       .AppendInterval(0.5f)
                       .Append(inner)
                       .SetLoops(2)
                       .OnComplete([&] { ++outerCompletes; });
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  // The inner sequence is run by the outer one only.
  {
    // Pause and Kill on a nested sequence change nothing and log a message instead, and the checks
    // below find it still active.
    core::LogCapture log;
    inner.Pause();
    inner.Kill();
    EXPECT_TRUE(log.Contains("inside a sequence"));
  }
  EXPECT_TRUE(inner.IsActive());
  // 0.75 s is 0.25 s into the inner sequence, half of its tween from 0 to 4.
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_TRUE(inner.IsPlaying());
  Frames(5, 0.25f);
  EXPECT_EQ(innerCallbacks, 2);
  EXPECT_EQ(outerCompletes, 1);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// Kill(true) jumps to the end, running the callback and the completion not reached yet. Plain Kill
// leaves b at the 0.25 it had, and the eight later frames must not move either value.
TEST_F(SequenceTest, KillWithCompletionRunsTheRestOnceAndWithoutRunsNothing) {
  float a = 0.0f, b = 0.0f;
  int aCalls = 0, bCalls = 0, aCompletes = 0, bCompletes = 0;
  Sequence completed = NewSequence()
                           .Append(FloatTo(a, 1.0f, 1.0f))
                           .AppendCallback([&] { ++aCalls; })
                           .OnComplete([&] { ++aCompletes; });
  Sequence killed = NewSequence()
                        .Append(FloatTo(b, 1.0f, 1.0f))
                        .AppendCallback([&] { ++bCalls; })
                        .OnComplete([&] { ++bCompletes; });
  Frame(0.25f);
  completed.Kill(true);
  killed.Kill();
  Frames(8, 0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(aCalls, 1);
  EXPECT_EQ(aCompletes, 1);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_EQ(bCalls, 0);
  EXPECT_EQ(bCompletes, 0);
}

TEST_F(SequenceTest, MisuseIsReported) {
  float value = 0.0f;
  Sequence sequence = NewSequence().Append(FloatTo(value, 1.0f, 1.0f));
  Tween inSequence = FloatTo(value, 2.0f, 1.0f);
  sequence.Append(inSequence);
  // A tween belongs to one sequence at most, so a second one refuses it. An empty handle and the
  // sequence itself are refused the same way.
  EXPECT_THROW(NewSequence().Append(inSequence), std::invalid_argument);
  EXPECT_THROW(sequence.Append(Tween()), std::invalid_argument);
  EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);
  Tween running = FloatTo(value, 3.0f, 1.0f);
  // After this frame both sequence and running have started. A started sequence takes no more
  // items (logic_error), and a started tween cannot be put into a sequence (invalid_argument).
  Frame(0.1f);
  EXPECT_THROW(sequence.AppendInterval(1.0f), std::logic_error);
  EXPECT_THROW(NewSequence().Append(running), std::invalid_argument);

  // A killed tween or a dead sequence is quietly ignored.
  Tween killed = FloatTo(value, 1.0f, 1.0f);
  killed.Kill();
  // The killed tween takes no room on the timeline, hence a length of 0.
  Sequence fresh = NewSequence().Append(killed);
  EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
  fresh.Kill();
  fresh.Append(FloatTo(value, 1.0f, 1.0f)).AppendCallback([] {});
}

}  // namespace
}  // namespace tilvane::tween::testing
