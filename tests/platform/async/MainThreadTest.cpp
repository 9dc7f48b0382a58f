/*
 * Checks how work and results cross between threads and the main scheduler. Other threads post
 * actions, a frame drains the queue on the main thread, and tasks waiting for a worker or a
 * completion source resume there. Tests therefore run frames by hand, and where a worker's timing
 * is unknown they keep running them until a condition holds. The fixture resets the scheduler
 * around each test, which stops workers and drops queued actions. The standalone Worker is tested
 * apart from the scheduler, with its own cancel, join and restart.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AsyncFixture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/async/Worker.h"
#include "platform/core/Log.h"

namespace tilvane::async {
namespace {

class MainThreadTest : public AsyncFixture {
 protected:
  // Taken when the fixture is built, which gtest does on the thread that runs the test body.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsInTheNextDrainOnTheMainThread) {
  std::vector<std::thread::id> ranOn;
  std::thread poster([&] { Scheduler::Main().Post([&] { ranOn.push_back(std::this_thread::get_id()); }); });
  // Joining first makes sure the action is queued, so the empty list below shows the wait for the
  // drain and not a slow thread.
  poster.join();
  EXPECT_TRUE(ranOn.empty()) << "nothing runs before the frame's drain";
  EXPECT_EQ(Scheduler::Main().Queue().Count(), 1u);
  Frame();
  ASSERT_EQ(ranOn.size(), 1u);
  EXPECT_EQ(ranOn[0], mainThread);
  Frame();
  EXPECT_EQ(ranOn.size(), 1u) << "a drained action does not run again";
}

TEST_F(MainThreadTest, AnActionPostedDuringTheDrainWaitsForTheNextOne) {
  std::vector<std::string> log;
  // The function posts itself again on every run, so a drain that also took new actions would not
  // end. The copy left in the queue refers to this test's locals and must not run later; the
  // fixture's reset drops it.
  std::function<void()> repost = [&] {
    log.push_back("again");
    Scheduler::Main().Post(repost);
  };
  Scheduler::Main().Post([&] {
    log.push_back("first");
    Scheduler::Main().Post([&] { log.push_back("second"); });
  });
  Scheduler::Main().Post(repost);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "again"}));
  Frame();
  // "second" was posted while the first action ran, ahead of the repost, and the next drain keeps
  // that order.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "again", "second", "again"}));
}

TEST_F(MainThreadTest, AFailingActionIsLoggedAndTheRestOfTheDrainRuns) {
  core::LogCapture capture;
  bool laterRan = false;
  Scheduler::Main().Post([] { throw std::runtime_error("queued action broke"); });
  Scheduler::Main().Post([&] { laterRan = true; });
  EXPECT_NO_THROW(Frame());
  EXPECT_TRUE(laterRan);
  EXPECT_TRUE(capture.Contains("queued action broke"));
}

TEST_F(MainThreadTest, ManyThreadsPostingLoseNothing) {
  constexpr int kThreads = 8;
  constexpr int kPosts = 500;
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      // The posting is concurrent but the increments are not: they run in the drain on the main
      // thread, so a plain int will do.
      for (int i = 0; i < kPosts; ++i) Scheduler::Main().Post([&] { ++ran; });
    });
  }
  for (auto& thread : threads) thread.join();
  Frame();
  // 8 * 500 = 4000 actions, all taken by the single frame.
  EXPECT_EQ(ran, kThreads * kPosts);
}

Task<std::thread::id> SearchOffTheMainThread(std::thread::id* resumedOn) {
  // The lambda runs on the worker, and the code after co_await runs on the main thread during a
  // frame. resumedOn has to stay valid until then.
  const std::thread::id workerThread = co_await RunOnWorker([] { return std::this_thread::get_id(); });
  *resumedOn = std::this_thread::get_id();
  co_return workerThread;
}

TEST_F(MainThreadTest, AWorkerResultComesBackOnTheMainThread) {
  std::thread::id resumedOn;
  Task<std::thread::id> search = SearchOffTheMainThread(&resumedOn);
  // The result arrives through the queue, so waiting without running frames would not complete the
  // task.
  ASSERT_TRUE(FramesUntil([&] { return search.IsCompleted(); }));
  ASSERT_TRUE(search.IsCompletedSuccessfully());
  EXPECT_NE(search.Result(), mainThread);
  EXPECT_EQ(resumedOn, mainThread);
  EXPECT_TRUE(FramesUntil([] { return Scheduler::Main().WorkerCount() == 0; })) << "finished workers are joined";
}

TEST_F(MainThreadTest, AWorkerEndsFaultedOrCancelledLikeItsFunction) {
  // The lambda does nothing but throw, so without "-> int" it would return void and the task would
  // have no value type.
  Task<int> faulted = RunOnWorker([](CancellationToken) -> int { throw std::runtime_error("search failed"); });
  // OperationCanceledException is what makes the task cancelled; other exceptions, like the one
  // above, make it faulted.
  Task<> cancelled = RunOnWorker([](CancellationToken) { throw OperationCanceledException(); });
  ASSERT_TRUE(FramesUntil([&] { return faulted.IsCompleted() && cancelled.IsCompleted(); }));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_EQ(DescribeException(faulted.Exception()), "search failed");
  EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(MainThreadTest, CancellingAWorkerStopsItsSearch) {
  CancellationTokenSource source;
  std::atomic<bool> started = false;
  Task<int> search = RunOnWorker(
      [&](CancellationToken token) {
        started = true;
        while (true) {
          // The loop's only way out: the throw ends the function, and the task becomes cancelled.
          token.ThrowIfCancellationRequested();
          std::this_thread::yield();
        }
        // Not reached, but it gives the lambda its int return type.
        return 0;
      },
      source.Token());
  // Waits until the function is really running, so that Cancel has to interrupt a search in
  // progress and does not just prevent its start.
  ASSERT_TRUE(FramesUntil([&] { return started.load(); }));
  Frames(3);
  EXPECT_FALSE(search.IsCompleted());
  source.Cancel();
  ASSERT_TRUE(FramesUntil([&] { return search.IsCompleted(); }));
  EXPECT_TRUE(search.IsCanceled());

  CancellationTokenSource cancelledBefore;
  cancelledBefore.Cancel();
  Task<int> never = RunOnWorker([](CancellationToken) { return 1; }, cancelledBefore.Token());
  // Checked without running a frame, so the cancelled state must be there when RunOnWorker
  // returns.
  EXPECT_TRUE(never.IsCanceled()) << "a cancelled token ends the task at once";
}

TEST_F(MainThreadTest, ResetStopsAndJoinsRunningWorkers) {
  std::atomic<bool> sawCancel = false;
  Task<> endless = RunOnWorker([&](CancellationToken token) {
    while (!token.IsCancellationRequested()) std::this_thread::yield();
    sawCancel = true;
  });
  EXPECT_EQ(Scheduler::Main().WorkerCount(), 1u);
  // Reset cancels the worker's token and waits for the thread. This function leaves its loop only
  // on cancellation; one that ignored its token would keep Reset waiting.
  Scheduler::Main().Reset();
  EXPECT_TRUE(sawCancel.load());
  EXPECT_EQ(Scheduler::Main().WorkerCount(), 0u);
  Frame();
  EXPECT_FALSE(endless.IsCompleted()) << "the result posted before the reset was dropped with the queue";
}

TEST_F(MainThreadTest, AWorkerCanBeCancelledJoinedAndStartedAgain) {
  Worker worker;
  std::atomic<int> runs = 0;
  std::vector<std::thread::id> threads;
  auto work = [&](CancellationToken token) {
    while (!token.IsCancellationRequested()) std::this_thread::yield();
    // A plain vector is enough, because the two runs do not overlap and the test reads it after
    // Join.
    threads.push_back(std::this_thread::get_id());
    ++runs;
  };
  worker.Start(work);
  EXPECT_TRUE(worker.IsRunning());
  // One work at a time: starting while another runs throws and leaves the running one alone.
  EXPECT_THROW(worker.Start(work), std::logic_error);
  worker.Cancel();
  worker.Join();
  EXPECT_TRUE(worker.IsFinished());
  EXPECT_FALSE(worker.IsRunning());

  CancellationTokenSource outer;
  // The worker also follows a token from outside, so cancelling outer ends the loop without a call
  // to worker.Cancel.
  worker.Start(work, outer.Token());
  outer.Cancel();
  worker.Join();
  EXPECT_EQ(runs.load(), 2);
  // Join ends the work but not the thread, which waits for the next Start. IsJoinable speaks of
  // the work.
  EXPECT_FALSE(worker.IsJoinable());
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0], threads[1]) << "the second work runs on the thread kept from the first";
  EXPECT_NE(threads[0], std::this_thread::get_id());

  // A work that never looks at its token still ends before the worker does.
  std::atomic<bool> quickDone = false;
  {
    Worker once;
    // The destructor waits for the work, so the flag is set once the scope closes, and the
    // captured reference outlives its use.
    once.Start([&](CancellationToken) { quickDone = true; });
  }
  EXPECT_TRUE(quickDone.load());
}

// Runs up to the co_await as soon as it is called, which takes the source's task. The source is a
// copy that shares its state with the caller's, so either can be used to set the result.
Task<int> AwaitCompletion(TaskCompletionSource<int> source, std::vector<std::string>* log) {
  const int value = co_await source.Task();
  log->push_back("resumed with " + std::to_string(value));
  co_return value;
}

TEST_F(MainThreadTest, ACompletionSourceSetOnTheMainThreadResumesAtOnce) {
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  Task<int> awaiting = AwaitCompletion(source, &log);
  EXPECT_FALSE(awaiting.IsCompleted());
  // The waiting coroutine runs to its end inside this call, so its log entry comes before "after
  // SetResult". Callers must be ready for that code to run in the middle of theirs.
  source.SetResult(7);
  log.push_back("after SetResult");
  EXPECT_EQ(log, (std::vector<std::string>{"resumed with 7", "after SetResult"}));
  EXPECT_EQ(awaiting.Result(), 7);
  // Once a result is set, TrySetResult reports false and SetResult throws; the 7 is kept.
  EXPECT_FALSE(source.TrySetResult(8));
  EXPECT_THROW(source.SetResult(9), std::logic_error);
  EXPECT_THROW(source.Task(), std::logic_error) << "the task can be taken once";
}

TEST_F(MainThreadTest, ACompletionSourceSetFromAnotherThreadResumesInTheNextDrain) {
  std::vector<std::string> log;
  TaskCompletionSource<int> source;
  Task<int> awaiting = AwaitCompletion(source, &log);
  // The lambda needs mutable because it calls SetResult on its own copy of the source, which would
  // otherwise be const.
  std::thread reply([source]() mutable { source.SetResult(11); });
  reply.join();
  // The source is already set but the task is not completed: off the main thread, completion is
  // queued for the next drain so that the coroutine resumes on the main thread.
  EXPECT_FALSE(awaiting.IsCompleted());
  EXPECT_TRUE(source.IsSet());
  Frame();
  ASSERT_TRUE(awaiting.IsCompletedSuccessfully());
  EXPECT_EQ(awaiting.Result(), 11);
}

TEST_F(MainThreadTest, ACompletionSourceCarriesFaultsAndCancellation) {
  TaskCompletionSource<> failing;
  TaskCompletionSource<std::string> cancelled;
  Task<> failingTask = failing.Task();
  Task<std::string> cancelledTask = cancelled.Task();
  failing.SetException(std::make_exception_ptr(std::runtime_error("no reply")));
  cancelled.SetCanceled();
  EXPECT_TRUE(failingTask.IsFaulted());
  EXPECT_THROW(failingTask.Result(), std::runtime_error);
  EXPECT_TRUE(cancelledTask.IsCanceled());
  // The source is already set, yet the error is invalid_argument: a null exception is refused
  // before that state is looked at.
  EXPECT_THROW(failing.SetException(nullptr), std::invalid_argument);

  // A source dropped without its task being taken or completed frees everything.
  { TaskCompletionSource<int> abandoned; }
  TaskCompletionSource<int> untaken;
  // The result is set although nobody took the task, and source and result are then dropped
  // together.
  untaken.SetResult(1);
}

}  // namespace
}  // namespace tilvane::async
