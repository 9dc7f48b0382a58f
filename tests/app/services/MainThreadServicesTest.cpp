/*
 * Checks the services that bring work onto the main thread: delayed actions and routines with
 * their handles, actions queued from elsewhere, cancellable waits, and callbacks for finished
 * tasks. Time moves when a test runs frames, so each test starts work, steps a known number of
 * frames and compares what ran and in which order. Delays in seconds are stepped with explicit
 * frame lengths, which makes the frame of each firing predictable. Failures inside actions are
 * expected to be reported or kept in the task instead of reaching the frame loop.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "app/services/AsyncManager.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/NetworkHelper.h"
#include "app/services/ThreadSafeWorker.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"

namespace tilvane::app {
namespace {

class CoroutineHandlerTest : public ServicesFixture {
 protected:
  CoroutineHandler& handler = harness.Engine().CreateGameObject("Handler").AddComponent<CoroutineHandler>();
};

TEST_F(CoroutineHandlerTest, FrameDelaysOfZeroOrLessRunBeforeReturningAndGiveAStoppedHandle) {
  // Both zero and a negative count run the action inside the call, with no frame in between. The
  // handle that comes back is not empty, yet its routine has already ended.
  for (int frames : {0, -3}) {
    int calls = 0;
    const Coroutine handle = handler.ActionAfterDelay([&] { ++calls; }, frames);
    EXPECT_EQ(calls, 1) << "frames " << frames;
    EXPECT_TRUE(handle) << "a routine that ended in its first step still has a handle";
    EXPECT_FALSE(handler.IsRunning(handle));
  }
}

// The handle is taken by reference because it does not exist yet when the routine is created: the
// caller assigns it once FireCoroutine returns. The wait for a frame puts the first read after
// that assignment.
async::Task<> StopsItself(CoroutineHandler& handler, const Coroutine& self, int& steps) {
  co_await async::NextFrame();
  ++steps;
  // Disposal marks the routine as stopped at once, but the code up to the next wait still runs, so
  // its frame must stay alive until then.
  handler.DisposeCoroutine(self);
  EXPECT_FALSE(handler.IsRunning(self));
  co_await async::NextFrame();
  ++steps;  // never reached: the routine was stopped
}

// The test build runs under AddressSanitizer: a routine destroyed from inside itself is a use after free.
TEST_F(CoroutineHandlerTest, ARoutineMayDisposeItsOwnHandle) {
  int calls = 0;
  // Declared before the action is created, since the action captures the handle by reference and
  // reads it one frame later.
  Coroutine delayed;
  delayed = handler.ActionAfterDelay([&] {
    ++calls;
    handler.DisposeCoroutine(delayed);
  }, 1);
  int steps = 0;
  Coroutine routine;
  routine = handler.FireCoroutine(StopsItself(handler, routine, steps));
  EXPECT_TRUE(handler.IsRunning(routine));
  Frames(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handler.IsRunning(delayed));
  EXPECT_FALSE(handler.IsRunning(routine));
  // The stopped routine had reached its second wait; that wait must be removed with it and not
  // stay behind in the scheduler.
  EXPECT_EQ(async::Scheduler::Main().PendingWaitCount(), 0u);
}

TEST_F(CoroutineHandlerTest, FrameDelayWaitsThatManyFrames) {
  int calls = 0;
  handler.ActionAfterDelay([&] { ++calls; }, 2);
  Frame();
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineHandlerTest, SecondsDelayUsesGameTimeAndToleratesAnEmptyAction) {
  int calls = 0;
  handler.ActionAfterDelay(0.5f, [&] { ++calls; });
  // An empty action still gets a wait that runs its course and ends, instead of a failed call.
  const Coroutine empty = handler.ActionAfterDelay(0.5f, {});
  Frames(20, 0.02f);  // 0.4 s
  EXPECT_EQ(calls, 0);
  // Six more frames bring game time to 0.52 s. That is one frame beyond the 25 that make up 0.5 s,
  // so rounding in the summed steps does not decide the result.
  Frames(6, 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handler.IsRunning(empty));
}

// The name is taken by value so that the suspended routine owns it; a reference to the caller's
// temporary would dangle after the first wait. The log is a reference and has to outlive the
// routine.
async::Task<> LogAfterSeconds(double seconds, std::vector<std::string>& log, std::string name) {
  co_await async::Delay(seconds);
  log.push_back(name + "@" + std::to_string(core::Time::FrameCount()));
}

async::Task<> LogAfterFrames(int frames, std::vector<std::string>& log, std::string name) {
  for (int i = 0; i < frames; ++i) co_await async::NextFrame();
  log.push_back(name + "@" + std::to_string(core::Time::FrameCount()));
}

// Delayed actions share the frame's waits with routines awaiting the engine's own delays: each fires in the
// frame and at the place among them that an engine wait started at the same moment would.
TEST_F(CoroutineHandlerTest, DelayedActionsFireInTheFrameAndOrderOfEngineWaitsStartedAlongside) {
  std::vector<std::string> log;
  const auto logAs = [&](std::string name) {
    return [&log, name] { log.push_back(name + "@" + std::to_string(core::Time::FrameCount())); };
  };
  // Expected frames are counted from here, because the frame count need not be zero when the test
  // begins.
  const std::int64_t start = core::Time::FrameCount();
  handler.ActionAfterDelay(0.1f, logAs("a"));
  handler.FireCoroutine(LogAfterSeconds(0.1f, log, "b"));
  handler.ActionAfterDelay(logAs("c"), 3);
  handler.FireCoroutine(LogAfterFrames(3, log, "d"));
  handler.ActionAfterDelay(logAs("e"), 1);
  handler.ActionAfterDelay(0.05f, logAs("f"));
  handler.FireCoroutine(LogAfterFrames(1, log, "g"));
  Frames(8, 0.02f);
  const auto at = [&](const char* name, int frames) { return name + ("@" + std::to_string(start + frames)); };
  // At 0.02 s a frame, 0.05 s is over in frame 3 (0.06 s) and 0.1 s in frame 5. Within a frame,
  // waits of the same kind and length keep their starting order, so e comes before g and c before
  // d. In frame 3 the seconds delay f precedes the frame delays c and d although it was started
  // after them.
  EXPECT_EQ(log, (std::vector<std::string>{at("e", 1), at("g", 1), at("f", 3), at("c", 3), at("d", 3),
                                           at("a", 5), at("b", 5)}));
}

// A delayed action is still running while it runs: it may ask, and dispose its own handle. One that throws is
// reported as a failed routine and keeps none of the others from firing; and the handles of actions that fired
// and were reaped keep reporting stopped while later actions wait and fire in their turn.
TEST_F(CoroutineHandlerTest, SecondsDelayedActionsRunOnceEachAndReportLikeRoutines) {
  core::LogCapture capture;
  std::vector<std::string> log;
  Coroutine self;
  bool runningInside = false;
  self = handler.ActionAfterDelay(0.05f, [&] {
    runningInside = handler.IsRunning(self);
    handler.DisposeCoroutine(self);
    log.push_back("self");
  });
  const Coroutine failing = handler.ActionAfterDelay(0.05f, [&] {
    log.push_back("failing");
    throw std::runtime_error("out of beads");
  });
  const Coroutine after = handler.ActionAfterDelay(0.05f, [&] { log.push_back("after"); });
  // Five frames make 0.1 s, well past the shared 0.05 s, so the three actions have had their turn.
  Frames(5, 0.02f);
  EXPECT_TRUE(runningInside);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "failing", "after"}));
  EXPECT_TRUE(capture.Contains("out of beads"));
  for (const Coroutine& handle : {self, failing, after}) EXPECT_FALSE(handler.IsRunning(handle));

  // Waits started after those were reaped fire once each, at their own time, and a disposed one never.
  log.clear();
  std::vector<Coroutine> waits;
  // The delays are 0.03, 0.06, 0.09 and 0.12 s. After three frames, at 0.06 s, action 1 would be
  // due together with action 0, so its absence from the log shows the disposal. Five more frames
  // reach 0.16 s and cover the rest.
  for (int i = 0; i < 4; ++i)
    waits.push_back(handler.ActionAfterDelay(0.03f * static_cast<float>(i + 1), [&log, i] { log.push_back(std::to_string(i)); }));
  handler.DisposeCoroutine(waits[1]);
  EXPECT_TRUE(handler.IsRunning(waits[2]));
  Frames(3, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"0"}));
  Frames(5, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3"}));
  for (const Coroutine& handle : waits) EXPECT_FALSE(handler.IsRunning(handle));
  EXPECT_EQ(async::Scheduler::Main().PendingWaitCount(), 0u);
}

// A seconds delay that is over before it starts runs its action within the call, whether it goes through
// ActionAfterDelay or is found due first and run without being wrapped: the same actions run, a failure is
// reported the same way, and each call gets a handle of its own that reports stopped.
TEST_F(CoroutineHandlerTest, ASecondsDelayDueAtOnceRunsWithinTheCallHoweverItIsGiven) {
  core::LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with every number, so a plain test for zero or less would miss it. The last
  // value is positive but so small that it counts as due as well.
  for (const float seconds : {0.0f, -1.0f, nan, 1e-7f}) {
    ASSERT_TRUE(CoroutineHandler::IsDueAtOnce(seconds)) << seconds;
    std::vector<std::string> log;
    const Coroutine wrapped = handler.ActionAfterDelay(seconds, [&] { log.push_back("wrapped"); });
    const Coroutine direct = handler.RunDueAction([&] { log.push_back("direct"); });
    const Coroutine failing = handler.RunDueAction([&]() {
      log.push_back("failing");
      throw std::runtime_error("no beads left");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"wrapped", "direct", "failing"})) << seconds;
    EXPECT_TRUE(capture.Contains("no beads left")) << seconds;
    for (const Coroutine& handle : {wrapped, direct, failing}) {
      EXPECT_TRUE(handle) << seconds;
      EXPECT_FALSE(handler.IsRunning(handle)) << seconds;
    }
    // Handles stay distinct even for actions that never waited, so one cannot be taken for
    // another.
    EXPECT_NE(wrapped, direct);
    EXPECT_NE(direct, failing);
  }
  EXPECT_FALSE(CoroutineHandler::IsDueAtOnce(0.05f));
  EXPECT_EQ(async::Scheduler::Main().PendingWaitCount(), 0u);
}

// A handler that goes away takes its waiting actions with it: they never fire and let go of what they hold.
TEST_F(CoroutineHandlerTest, ActionsOfAHandlerThatGoesAwayNeverFireAndLetGoOfWhatTheyHold) {
  // A handler on its own object, so it can be destroyed while the fixture's handler keeps running.
  auto& other = harness.Engine().CreateGameObject("Other").AddComponent<CoroutineHandler>();
  int calls = 0;
  auto held = std::make_shared<int>(7);
  std::weak_ptr<int> watched = held;
  other.ActionAfterDelay(0.05f, [&calls, held] { ++calls; });
  // From here the copy inside the waiting action is the sole owner, so the weak pointer expires
  // just when that action is destroyed.
  held.reset();
  // One frame of 0.02 s leaves the 0.05 s wait pending, so the handler is destroyed with an action
  // still outstanding.
  Frame(0.02f);
  harness.Engine().DestroyImmediate(other.gameObject());
  Frames(5, 0.02f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(watched.expired());
}

TEST_F(CoroutineHandlerTest, DisposedRoutinesStopAndEmptyHandlesAreSkipped) {
  int calls = 0;
  const Coroutine first = handler.ActionAfterDelay([&] { ++calls; }, 1);
  const Coroutine second = handler.ActionAfterDelay([&] { ++calls; }, 1);
  handler.DisposeCoroutine(Coroutine{});
  // Empty handles between real ones must be passed over without ending the loop: the second
  // routine has to stop too.
  handler.DisposeCoroutines({Coroutine{}, first, Coroutine{}, second});
  Frames(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineHandlerTest, WorkerThreadActionRunsInNextDrainAndChainedActionsInTheSameDrain) {
  std::vector<std::string> order;
  std::thread worker([&] {
    handler.RunInMainThread([&] {
      order.push_back("from worker");
      handler.RunInMainThread([&] { order.push_back("chained"); });
    });
  });
  // Joining before the check means the worker has finished queueing. The list is still empty,
  // because queueing from another thread runs nothing there; actions run in the main thread's next
  // frame.
  worker.join();
  EXPECT_TRUE(order.empty());
  Frame();
  // The drain goes on until the queue is empty, so an action queued by a running action needs no
  // further frame.
  EXPECT_EQ(order, (std::vector<std::string>{"from worker", "chained"}));
}

TEST_F(CoroutineHandlerTest, FailingActionEndsTheDrainAndTheRestRunNextFrame) {
  core::LogCapture log;
  int later = 0;
  handler.RunInMainThread([] { throw std::runtime_error("broken action"); });
  handler.RunInMainThread([&] { ++later; });
  Frame();
  // The exception ends this frame's drain but loses nothing behind it. The failed action is gone
  // from the queue, so the next frame starts with the one after it.
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(log.Contains("broken action"));
  Frame();
  EXPECT_EQ(later, 1);
}

class ThreadSafeWorkerTest : public ServicesFixture {
 protected:
  // The queue is static and outlives a test's component, so leftovers are cleared before and after
  // each test.
  ThreadSafeWorkerTest() { ThreadSafeWorker::ClearQueue(); }
  ~ThreadSafeWorkerTest() override { ThreadSafeWorker::ClearQueue(); }
};

TEST_F(ThreadSafeWorkerTest, RunsOneActionPerFrameOldestFirst) {
  harness.Engine().CreateGameObject("Worker").AddComponent<ThreadSafeWorker>();
  std::vector<int> ran;
  // Registration goes through the class and not the component; the component made above takes one
  // action from the shared queue per frame. Three actions therefore need three frames.
  for (int i = 1; i <= 3; ++i) ThreadSafeWorker::RegisterAction([&ran, i] { ran.push_back(i); });
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadSafeWorkerTest, AnActionMayRegisterAnotherUnderTheLock) {
  harness.Engine().CreateGameObject("Worker").AddComponent<ThreadSafeWorker>();
  int second = 0;
  // Registering from inside a running action must not block. The new action waits for the next
  // frame, since this frame's single turn is already used.
  ThreadSafeWorker::RegisterAction([&] { ThreadSafeWorker::RegisterAction([&] { ++second; }); });
  Frame();
  EXPECT_EQ(second, 0);
  Frame();
  EXPECT_EQ(second, 1);
  // An empty action is refused when it is registered, where the caller can still see the error,
  // and not later in a frame.
  EXPECT_THROW(ThreadSafeWorker::RegisterAction({}), std::invalid_argument);
}

class AsyncManagerTest : public ServicesFixture {
 protected:
  AsyncManager manager;
};

TEST_F(AsyncManagerTest, WaitTruncatesToWholeMilliseconds) {
  // 0.0009 s is 0.9 ms and truncates to 0 ms, so the wait is complete on return. The 1.5 s wait
  // below stays open at 1.4 s and ends with the fifteenth frame.
  auto instant = manager.Wait(0.0009f);
  EXPECT_TRUE(instant.IsCompletedSuccessfully());

  auto wait = manager.Wait(1.5f);
  Frames(14, 0.1f);  // 1.4 s
  EXPECT_FALSE(wait.IsCompleted());
  Frames(1, 0.1f);
  EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(AsyncManagerTest, DisposeCancelsPendingAndLaterDelays) {
  auto pending = manager.Delay(5000);
  manager.Dispose();
  Frame();
  EXPECT_TRUE(pending.IsCanceled());

  // Cancellation is permanent for this manager: a delay asked for after Dispose comes back already
  // cancelled, with no frame needed.
  auto later = manager.Delay(10);
  EXPECT_TRUE(later.IsCanceled());
  EXPECT_TRUE(manager.IsCanceled());
  EXPECT_THROW(manager.ThrowIfCanceled(), async::OperationCanceledException);
}

TEST_F(AsyncManagerTest, WaitForPassesFailuresThroughAndCancelsAfterTheTask) {
  async::TaskCompletionSource<void> source;
  auto waiting = manager.WaitFor(source.Task());
  manager.Dispose();
  EXPECT_FALSE(waiting.IsCompleted()) << "the awaited task itself is not cancelled";
  // The wait ends when the awaited task does. Since the manager was disposed meanwhile, the
  // outcome is a cancellation although the task itself succeeded.
  source.SetResult();
  Frame();
  EXPECT_TRUE(waiting.IsCanceled());

  AsyncManager live;
  auto failing = live.WaitFor([]() -> async::Task<> {
    throw std::runtime_error("request failed");
    // Not reached, but its presence makes the lambda a coroutine. Without it the exception would
    // leave the call directly instead of being stored in the task.
    co_return;
  }());
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

class NetworkHelperTest : public ServicesFixture {
 protected:
  NetworkHelper& Bound() {
    container.Bind<CoroutineHandler>().FromInstance(handler);
    container.Bind<NetworkHelper>().AsSingle();
    return container.Resolve<NetworkHelper>();
  }
  CoroutineHandler& handler = harness.Engine().CreateGameObject("Handler").AddComponent<CoroutineHandler>();
  di::DiContainer container;
  // Must stay the last member: Bound binds the handler and uses the container, and members are
  // initialised in the order they are declared.
  NetworkHelper& helper = Bound();
};

TEST_F(NetworkHelperTest, CompletedTaskCallsBackBeforeReturning) {
  int got = 0;
  // The task is already complete, so the callback runs inside RunTask and no frame is stepped
  // before the check.
  helper.RunTask<int>(async::FromResult(7), [&](int value) { got = value; });
  EXPECT_EQ(got, 7);
}

TEST_F(NetworkHelperTest, PendingTaskCallsBackOnTheFrameAfterItCompletes) {
  async::TaskCompletionSource<int> source;
  int got = 0;
  helper.RunTask<int>(source.Task(), [&](int value) { got = value; });
  Frame();
  EXPECT_EQ(got, 0);
  source.SetResult(3);
  // Setting the result does not call back by itself; the helper notices the finished task in a
  // later frame.
  Frames(2);
  EXPECT_EQ(got, 3);
}

TEST_F(NetworkHelperTest, FaultedTaskNeverCallsBack) {
  core::LogCapture log;
  bool called = false;
  auto faulted = []() -> async::Task<int> {
    throw std::runtime_error("server unreachable");
    co_return 0;
  };
  // Covers a task that has failed before the call; the one below fails while it is being waited
  // for. Neither may reach its callback, which would have no value to receive.
  helper.RunTask<int>(faulted(), [&](int) { called = true; });
  async::TaskCompletionSource<int> later;
  helper.RunTask<int>(later.Task(), [&](int) { called = true; });
  later.SetException(std::make_exception_ptr(std::runtime_error("timed out")));
  Frames(3);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tilvane::app
