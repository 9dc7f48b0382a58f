// The main thread's scheduler: drains the main-thread queue and resumes the tasks whose waits are due.
//
// The engine calls Scheduler::Main().Update() once per frame, after the components' Update and before
// LateUpdate. Update first runs the actions that were posted before it began (actions posted while it drains
// run in the next frame's drain, so a chain of posts cannot loop forever), then resumes, in the order they
// began waiting, the suspended waits that are due or whose token was cancelled. Waits that begin while Update
// resumes others are first checked in the next Update. Tests call Reset() to drop all pending work.
#pragma once
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/async/MainThreadQueue.h"
#include "platform/async/UnobservedErrorHandler.h"

namespace tilvane::async {

class Worker;

namespace detail {
struct WaitEntry;
}

class Scheduler {
 public:
  static Scheduler& Main();

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Once per frame, on the main thread. Not re-entrant: calling it from a task throws std::logic_error.
  void Update();

  // Drops all pending work: cancels and joins the workers it runs, clears the queue, withdraws every wait and
  // destroys the forgotten tasks, then restores the default unobserved-error handler. Tasks still owned by a
  // Task object stay suspended until their owner destroys them. Never call it from inside a task.
  void Reset();

  // From any thread: runs the action on the main thread in the next Update's drain.
  void Post(std::function<void()> action);
  MainThreadQueue& Queue() noexcept { return _queue; }

  // The main thread is the one that created the scheduler, then the one that last ran Update or Reset.
  bool IsMainThread() const noexcept;

  std::size_t PendingWaitCount() const noexcept;
  std::size_t ForgottenTaskCount() const noexcept { return _detached.size(); }
  std::size_t WorkerCount() const noexcept { return _workers.size(); }

  // Used by the module's own awaitables and helpers.
  void AddWait(std::shared_ptr<detail::WaitEntry> entry);
  void AddDetachedTask(std::coroutine_handle<> handle);
  void RemoveDetachedTask(std::coroutine_handle<> handle) noexcept;
  void AdoptWorker(std::unique_ptr<Worker> worker);
  UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);
  void ReportUnobservedError(std::exception_ptr error) noexcept;

 private:
  void ResumeDueWaits();
  void JoinFinishedWorkers();
  void DropAll();

  MainThreadQueue _queue;
  std::vector<std::shared_ptr<detail::WaitEntry>> _waits;
  std::vector<std::shared_ptr<detail::WaitEntry>> _pass;  // the waits an Update is checking
  std::vector<std::shared_ptr<detail::WaitEntry>> _kept;  // those of them that still wait
  std::unordered_set<void*> _detached;
  std::vector<std::unique_ptr<Worker>> _workers;
  UnobservedErrorHandler _unobservedErrorHandler;
  std::atomic<std::thread::id> _mainThread;
  std::uint64_t _generation = 0;
  bool _updating = false;
};

}  // namespace tilvane::async
