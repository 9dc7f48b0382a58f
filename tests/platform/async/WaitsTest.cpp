/*
 * Checks when each kind of wait ends: by scaled or real time, by counted frames, by a condition or
 * by cancellation. Several tests are tables of waits run through the same steps: start the wait,
 * move the clock or cancel, then compare the task's state at the exact frame. Time moves in
 * BeginFrame and waits are looked at in Update, so an Update alone offers a chance to resume
 * without letting a frame pass. The waits share one scheduler, whose PendingWaitCount shows
 * whether any were left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AsyncFixture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Waits.h"

namespace tilvane::async {
namespace {

class WaitsTest : public AsyncFixture {};

TEST_F(WaitsTest, TimeDelaysEndInTheFrameTheirClockReachesTheEnd) {
  struct Case {
    std::string name;
    float timeScale;
    bool realtime;
    double seconds;
    int expectedFrames;  // frames of 0.1 s; 0 means at once, -1 means not within 50 frames
  };
  // Each frame adds 0.1 s times the scale to the scaled clock, so 1.0 s takes 1.0 / 0.2 = 5 frames
  // at scale 2 and 1.0 / 0.05 = 20 at scale 0.5.
  const std::vector<Case> cases = {
      {"scaled delay at scale 1", 1.0f, false, 1.0, 10},
      {"scaled delay at scale 2 takes half the real time", 2.0f, false, 1.0, 5},
      {"scaled delay at scale 0.5 takes twice the real time", 0.5f, false, 1.0, 20},
      {"scaled delay never ends while paused", 0.0f, false, 1.0, -1},
      {"realtime delay ignores scale 2", 2.0f, true, 1.0, 10},
      {"realtime delay runs while paused", 0.0f, true, 0.5, 5},
      {"zero delay ends at once", 1.0f, false, 0.0, 0},
      {"negative delay ends at once", 1.0f, true, -3.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clock and scheduler are shared by the cases, so each case starts from a fresh pair.
    core::Time::Reset();
    Scheduler::Main().Reset();
    core::Time::SetTimeScale(c.timeScale);
    Task<> wait = c.realtime ? DelayRealtime(c.seconds) : Delay(c.seconds);
    if (c.expectedFrames == 0) {
      EXPECT_TRUE(wait.IsCompletedSuccessfully());
      continue;
    }
    // Stops one frame short: for 10 expected frames the wait must still be pending after 9 and
    // done after one more.
    const int frames = c.expectedFrames < 0 ? 50 : c.expectedFrames - 1;
    Frames(frames);
    EXPECT_FALSE(wait.IsCompleted()) << "ended early, after " << frames << " frames";
    if (c.expectedFrames < 0) continue;
    Frame();
    EXPECT_TRUE(wait.IsCompletedSuccessfully()) << "not ended after " << c.expectedFrames << " frames";
  }
}

TEST_F(WaitsTest, FrameWaitsCountFramesNotUpdates) {
  struct Case {
    std::string name;
    std::function<Task<>()> start;
    int expectedFrames;
  };
  const std::vector<Case> cases = {
      {"zero frames", [] { return DelayFrames(0); }, 0},
      {"negative frames", [] { return DelayFrames(-2); }, 0},
      {"one frame", [] { return DelayFrames(1); }, 1},
      {"three frames", [] { return DelayFrames(3); }, 3},
      {"next frame", [] { return NextFrame(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame();  // start inside a running frame, as game code does
    Task<> wait = c.start();
    // With no frames expected the loop is skipped, so the wait must already have ended when it was
    // started.
    for (int i = 1; i <= c.expectedFrames; ++i) {
      EXPECT_FALSE(wait.IsCompleted()) << "ended before frame " << i;
      core::Time::BeginFrame(0.1f);
      Scheduler::Main().Update();
      Scheduler::Main().Update();  // a second Update in the same frame must not count as a frame
    }
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
  }
}

TEST_F(WaitsTest, WaitUntilAndWaitWhileEndInTheUpdateWhereTheConditionTurns) {
  int frame = 0;
  Task<> until = WaitUntil([&] { return frame >= 3; });
  // The predicates read frame by reference, so the loop below turns them: this one ends at 2, the
  // one above at 3.
  Task<> whileWait = WaitWhile([&] { return frame < 2; });
  Task<> already = WaitUntil([] { return true; });
  EXPECT_TRUE(already.IsCompletedSuccessfully());

  for (frame = 1; frame <= 3; ++frame) {
    Frame();
    EXPECT_EQ(whileWait.IsCompleted(), frame >= 2) << "frame " << frame;
    EXPECT_EQ(until.IsCompleted(), frame >= 3) << "frame " << frame;
  }
  EXPECT_TRUE(until.IsCompletedSuccessfully());
  EXPECT_EQ(Scheduler::Main().PendingWaitCount(), 0u);
}

TEST_F(WaitsTest, APredicateThatThrowsFaultsTheWait) {
  int calls = 0;
  // The condition is tried once when the wait starts, so the throwing second call comes in the
  // first frame; the last frame shows it is not asked again.
  Task<> wait = WaitUntil([&]() -> bool {
    if (++calls == 2) throw std::runtime_error("predicate broke");
    return false;
  });
  Frame();
  ASSERT_TRUE(wait.IsFaulted());
  // The inner catch checks the text and throws again, because EXPECT_THROW itself looks only at
  // the type.
  EXPECT_THROW(
      {
        try {
          wait.Result();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "predicate broke");
          throw;
        }
      },
      std::runtime_error);
  Frame();
  EXPECT_EQ(calls, 2);
}

TEST_F(WaitsTest, ACancelledWaitEndsCancelledWithoutWaiting) {
  struct Case {
    std::string name;
    std::function<Task<>(CancellationToken)> start;
  };
  const std::vector<Case> cases = {
      {"scaled delay", [](CancellationToken t) { return Delay(100.0, t); }},
      {"realtime delay", [](CancellationToken t) { return DelayRealtime(100.0, t); }},
      {"frames", [](CancellationToken t) { return DelayFrames(1000, t); }},
      {"next frame", [](CancellationToken t) { return NextFrame(t); }},
      {"wait until", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
      {"wait while", [](CancellationToken t) { return WaitWhile([] { return true; }, t); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CancellationTokenSource source;
    // Begins a frame before the wait starts; the Updates below stay in it, so even a wait for the
    // next frame is not due.
    Frame();
    Task<> wait = c.start(source.Token());
    Scheduler::Main().Update();  // no time passes in these Updates: only the cancellation can end the wait
    EXPECT_FALSE(wait.IsCompleted());
    source.Cancel();
    Scheduler::Main().Update();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_THROW(wait.Result(), OperationCanceledException);

    CancellationTokenSource cancelledBefore;
    cancelledBefore.Cancel();
    // No Update follows, so the token must be looked at in the starting call itself.
    Task<> never = c.start(cancelledBefore.Token());
    EXPECT_TRUE(never.IsCanceled()) << "a token cancelled before the call ends the wait at once";
  }
  EXPECT_EQ(Scheduler::Main().PendingWaitCount(), 0u);
}

// Swallows the cancellation, so the task ends successfully with a value; WaitWithoutCatching lets
// it escape and ends cancelled.
Task<std::string> WaitAndReport(CancellationToken token, bool* reachedEnd) {
  try {
    co_await Delay(5.0, token);
  } catch (const OperationCanceledException&) {
    co_return "cancelled";
  }
  *reachedEnd = true;
  co_return "waited";
}

Task<> WaitWithoutCatching(CancellationToken token, bool* reachedEnd) {
  co_await Delay(5.0, token);
  *reachedEnd = true;
}

TEST_F(WaitsTest, TheCoroutineSeesTheCancellationAndAnUncaughtOneCancelsIt) {
  CancellationTokenSource source;
  bool catcherReachedEnd = false;
  bool plainReachedEnd = false;
  Task<std::string> catcher = WaitAndReport(source.Token(), &catcherReachedEnd);
  Task<> plain = WaitWithoutCatching(source.Token(), &plainReachedEnd);
  Frame();
  source.Cancel();
  Frame();
  ASSERT_TRUE(catcher.IsCompletedSuccessfully());
  EXPECT_EQ(catcher.Result(), "cancelled");
  EXPECT_TRUE(plain.IsCanceled());
  EXPECT_FALSE(plain.IsFaulted());
  EXPECT_FALSE(catcherReachedEnd);
  EXPECT_FALSE(plainReachedEnd);
}

TEST_F(WaitsTest, CancellingFromAnotherThreadEndsTheWaitAtTheNextUpdate) {
  CancellationTokenSource source;
  Task<> wait = Delay(100.0, source.Token());
  std::thread other([&] { source.Cancel(); });
  // Joining first makes sure the cancellation has been made, so a pending wait shows that Cancel
  // alone does not resume it.
  other.join();
  EXPECT_FALSE(wait.IsCompleted()) << "the task resumes on the main thread, not on the cancelling one";
  Scheduler::Main().Update();
  EXPECT_TRUE(wait.IsCanceled());
}

Task<> WaitHoldingProbe(int* destroyed, bool* resumed) {
  DestructionProbe probe(destroyed);
  co_await Delay(1.0);
  *resumed = true;
}

TEST_F(WaitsTest, DestroyingASuspendedTaskFreesItAndWithdrawsItsWait) {
  int destroyed = 0;
  bool resumed = false;
  {
    Task<> task = WaitHoldingProbe(&destroyed, &resumed);
    EXPECT_EQ(Scheduler::Main().PendingWaitCount(), 1u);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Scheduler::Main().PendingWaitCount(), 0u);
  // Twenty frames of 0.1 s are 2 s, well past the 1 s delay, so a wait left behind would have come
  // due.
  Frames(20);
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace tilvane::async
