/*
 * Starts small coroutines, moves frames by hand and checks the state in which each task is left. A
 * task runs inside the call that creates it until it must wait, and goes on when a frame lets the
 * scheduler resume it, so results and exceptions climb from the inner task to the one awaiting it.
 * The tests also fix what happens when either side of an await is destroyed early, or when nobody
 * reads a task's outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncFixture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/core/Log.h"

namespace tilvane::async {
namespace {

class TaskTest : public AsyncFixture {};

Task<int> TwentyAfterAFrame() {
  co_await NextFrame();
  co_return 20;
}

// Takes two frames, because the second call, and so its wait, starts only once the first has given
// its value: 20 + 20 + 2 = 42.
Task<int> SumOfTwo() {
  const int first = co_await TwentyAfterAFrame();
  const int second = co_await TwentyAfterAFrame();
  co_return first + second + 2;
}

Task<std::unique_ptr<std::string>> MoveOnlyResult() {
  co_await NextFrame();
  co_return std::make_unique<std::string>("board");
}

Task<std::size_t> LengthOfMoveOnly() {
  auto text = co_await MoveOnlyResult();
  co_return text->size();
}

TEST_F(TaskTest, ChainedTasksPassTheirResultsUp) {
  Task<int> sum = SumOfTwo();
  Task<std::size_t> length = LengthOfMoveOnly();
  EXPECT_FALSE(sum.IsCompleted());
  // The resumed sum begins its second wait during this frame's pass, and that wait is not due
  // until the next frame.
  Frame();
  EXPECT_FALSE(sum.IsCompleted()) << "the second inner task starts only after the first ended";
  EXPECT_TRUE(length.IsCompletedSuccessfully());
  Frame();
  ASSERT_TRUE(sum.IsCompletedSuccessfully());
  EXPECT_EQ(sum.Result(), 42);
  EXPECT_EQ(length.Result(), 5u);
}

Task<int> Immediate(int value) { co_return value * 2; }

// Needs one frame, not two: early ends with 4 * 2 = 8 before the wait begins.
Task<int> AwaitStoredTask() {
  Task<int> early = Immediate(4);
  co_await NextFrame();
  co_return co_await early;  // awaiting a task that already ended does not suspend
}

TEST_F(TaskTest, ATaskRunsAtOnceUntilItsFirstWait) {
  Task<int> immediate = Immediate(21);
  ASSERT_TRUE(immediate.IsCompletedSuccessfully());
  EXPECT_EQ(immediate.Result(), 42);

  Task<int> stored = AwaitStoredTask();
  EXPECT_THROW(stored.Result(), std::logic_error);
  Frame();
  EXPECT_EQ(stored.Result(), 8);
}

// The message is taken by value so that it lives in the coroutine's own frame and is still there
// after the wait.
Task<int> ThrowsAfterAFrame(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

Task<int> AwaitsWithoutCatching() {
  const int value = co_await ThrowsAfterAFrame("inner failed");
  co_return value + 1;
}

Task<std::string> AwaitsAndCatches() {
  try {
    co_await ThrowsAfterAFrame("caught here");
  } catch (const std::runtime_error& e) {
    co_return std::string("recovered from ") + e.what();
  }
  co_return "not reached";
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiter) {
  Task<int> plain = AwaitsWithoutCatching();
  Task<std::string> catching = AwaitsAndCatches();
  Frame();

  ASSERT_TRUE(plain.IsFaulted());
  EXPECT_FALSE(plain.IsCanceled());
  try {
    plain.Result();
    FAIL() << "Result of a faulted task must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "inner failed");
  }
  ASSERT_TRUE(catching.IsCompletedSuccessfully());
  EXPECT_EQ(catching.Result(), "recovered from caught here");
}

// Borrows the inner task rather than owning it, so a test can end either lifetime first; the flag
// tells whether the code after the await ran.
Task<> AwaitsTask(Task<int>& inner, bool* resumed) {
  co_await inner;
  *resumed = true;
}

TEST_F(TaskTest, DestroyingAnAwaitedTaskFirstLeavesTheAwaiterSuspendedAndSafe) {
  bool resumed = false;
  auto inner = std::make_unique<Task<int>>(TwentyAfterAFrame());
  Task<> outer = AwaitsTask(*inner, &resumed);
  inner.reset();
  Frames(3);
  EXPECT_FALSE(outer.IsCompleted());
  EXPECT_FALSE(resumed);
  // outer is destroyed at the end of the test without touching the freed inner task
}

TEST_F(TaskTest, DestroyingTheAwaiterFirstLeavesTheInnerTaskRunning) {
  bool resumed = false;
  Task<int> inner = TwentyAfterAFrame();
  {
    // Goes away while suspended on inner, which must then finish without resuming a destroyed
    // coroutine.
    Task<> outer = AwaitsTask(inner, &resumed);
  }
  Frame();
  EXPECT_FALSE(resumed);
  ASSERT_TRUE(inner.IsCompletedSuccessfully());
  EXPECT_EQ(inner.Result(), 20);
}

class UnobservedErrorTest : public AsyncFixture {
 protected:
  void SetUp() override {
    AsyncFixture::SetUp();
    SetUnobservedErrorHandler([this](std::exception_ptr error) { reported.push_back(DescribeException(error)); });
  }
  std::vector<std::string> reported;
};

Task<> FailsAfterAFrame() {
  co_await NextFrame();
  throw std::runtime_error("late failure");
}

// The unreachable co_return makes this a coroutine; without it the throw would reach the caller
// directly instead of being kept in the task.
Task<> FailsAtOnce() {
  throw std::runtime_error("early failure");
  co_return;
}

Task<> CancelledAfterAFrame() {
  co_await NextFrame();
  throw OperationCanceledException();
}

TEST_F(UnobservedErrorTest, AForgottenTaskReportsItsFaultButNotCancellation) {
  struct Case {
    std::string name;
    std::function<Task<>()> start;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"fault after a wait", FailsAfterAFrame, {"late failure"}},
      {"fault before Forget", FailsAtOnce, {"early failure"}},
      {"cancelled", CancelledAfterAFrame, {}},
      {"succeeded", [] { return NextFrame(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reported.clear();
    Forget(c.start());
    Frames(2);
    EXPECT_EQ(reported, c.expected);
    EXPECT_EQ(Scheduler::Main().ForgottenTaskCount(), 0u) << "a forgotten task frees itself when it ends";
  }
}

// Of three faulted tasks only the first is reported: reading Result and catching at an await both
// count as having seen the error.
TEST_F(UnobservedErrorTest, AFaultedTaskDestroyedUnreadIsReportedOnce) {
  { Task<> unread = FailsAtOnce(); }
  {
    Task<> read = FailsAtOnce();
    EXPECT_THROW(read.Result(), std::runtime_error);
  }
  {
    Task<> awaited = FailsAfterAFrame();
    // The lambda captures nothing and takes the task as a parameter, since a coroutine's captures
    // would die with the temporary lambda at the end of this statement.
    Forget([](Task<>& inner) -> Task<> {
      try {
        co_await inner;
      } catch (const std::runtime_error&) {
      }
    }(awaited));
    // Runs inside the scope so that the error is delivered while the borrowed task is still alive.
    Frame();
  }
  EXPECT_EQ(reported, std::vector<std::string>{"early failure"});
}

TEST_F(TaskTest, TheDefaultUnobservedErrorHandlerWritesToTheLog) {
  core::LogCapture capture;
  Forget(FailsAfterAFrame());
  Frame();
  EXPECT_TRUE(capture.Contains("late failure"));
  EXPECT_EQ(capture.Count(core::LogLevel::Error), 1u);
}

Task<> WaitsForever(int* destroyed) {
  DestructionProbe probe(destroyed);
  co_await WaitUntil([] { return false; });
}

Task<> AwaitsForever(int* destroyed) {
  DestructionProbe probe(destroyed);
  co_await WaitsForever(destroyed);
}

TEST_F(TaskTest, ResetFreesForgottenTasksThatAreStillWaiting) {
  int destroyed = 0;
  Forget(WaitsForever(&destroyed));
  Forget(AwaitsForever(&destroyed));
  Frames(3);
  // Counts two although three coroutines are suspended: the inner one belongs to its awaiter and
  // was not itself forgotten.
  EXPECT_EQ(Scheduler::Main().ForgottenTaskCount(), 2u);
  EXPECT_EQ(destroyed, 0);

  Scheduler::Main().Reset();
  EXPECT_EQ(destroyed, 3) << "both forgotten tasks and the inner one are freed";
  EXPECT_EQ(Scheduler::Main().ForgottenTaskCount(), 0u);
  EXPECT_EQ(Scheduler::Main().PendingWaitCount(), 0u);
}

}  // namespace
}  // namespace tilvane::async
