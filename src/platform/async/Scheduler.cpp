/*
 * Drives asynchronous work frame by frame. Update drains the posted actions, joins finished
 * workers and then polls the waits, so an action run in the drain can make a wait due in the same
 * frame. The free functions forward to the one instance behind Main. The queue has its own lock
 * and the main thread's id is atomic; the waits, workers and detached tasks have neither, so they
 * belong to the main thread.
 */
#include "platform/async/Scheduler.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/Task.h"
#include "platform/async/WaitEntry.h"
#include "platform/async/Worker.h"
#include "platform/core/Log.h"

namespace tilvane::async {
namespace {

void LogUnobservedError(std::exception_ptr error) {
  core::Log::Error("[Task]: unobserved error: " + DescribeException(error));
}

}  // namespace

std::string DescribeException(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
  return Scheduler::Main().SetUnobservedErrorHandler(std::move(handler));
}

namespace detail {

void AddDetachedTask(std::coroutine_handle<> handle) { Scheduler::Main().AddDetachedTask(handle); }
void RemoveDetachedTask(std::coroutine_handle<> handle) noexcept { Scheduler::Main().RemoveDetachedTask(handle); }
void ReportUnobservedError(std::exception_ptr error) noexcept { Scheduler::Main().ReportUnobservedError(std::move(error)); }

bool IsCancellation(const std::exception_ptr& error) noexcept {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace detail

Scheduler& Scheduler::Main() {
  static Scheduler scheduler;
  return scheduler;
}

Scheduler::Scheduler() : _unobservedErrorHandler(LogUnobservedError), _mainThread(std::this_thread::get_id()) {}

Scheduler::~Scheduler() { DropAll(); }

bool Scheduler::IsMainThread() const noexcept {
  return _mainThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void Scheduler::Update() {
  if (_updating) throw std::logic_error("Scheduler: Update called from inside Update");
  _updating = true;
  // Stored before any work runs, so that actions and resumed tasks see IsMainThread as true.
  _mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{_updating};

  // Most frames have some of the three empty: those are passed over without a call.
  if (_queue.HasQueued()) _queue.Drain();
  if (!_workers.empty()) JoinFinishedWorkers();
  if (!_waits.empty()) ResumeDueWaits();
}

void Scheduler::ResumeDueWaits() {
  if (_waits.empty()) return;
  // DropAll raises the counter, so a changed value after a resume shows that the lists were
  // emptied beneath this pass.
  const std::uint64_t generation = _generation;
  // The pass and the kept list are members, so a frame reuses their storage: a warm frame allocates nothing.
  _pass.swap(_waits);
  _kept.clear();
  _kept.reserve(_pass.size());

  for (auto& entry : _pass) {
    if (!entry->handle) continue;  // its task was destroyed while it waited
    bool resume = false;
    // Tested before isDue, so a wait that is both due and cancelled resumes as cancelled.
    if (entry->token.IsCancellationRequested()) {
      entry->canceled = true;
      resume = true;
    } else {
      try {
        resume = entry->isDue();
      } catch (...) {
        // A condition that throws ends its wait: the error is kept on the entry and the task
        // resumes, instead of the exception leaving Update and stopping the other waits.
        entry->error = std::current_exception();
        resume = true;
      }
    }
    if (!resume) {
      _kept.push_back(std::move(entry));
      continue;
    }
    // The handle is emptied before resuming, because the task may run to its end and destroy its
    // frame, and the entry must not keep a handle to it.
    std::exchange(entry->handle, {}).resume();
    if (generation != _generation) {  // Reset ran meanwhile: the rest of this pass is dropped
      _pass.clear();
      _kept.clear();
      return;
    }
  }
  _pass.clear();

  // Waits begun during this pass were added to _waits; they go after the older ones.
  _kept.insert(_kept.end(), std::make_move_iterator(_waits.begin()), std::make_move_iterator(_waits.end()));
  _waits.clear();
  // If A, B and C waited, B resumed and D began meanwhile, _waits is now A, C, D. The swap also
  // leaves _kept the emptied vector, whose storage the next pass reuses.
  _waits.swap(_kept);
}

void Scheduler::JoinFinishedWorkers() {
  if (_workers.empty()) return;
  for (auto it = _workers.begin(); it != _workers.end();) {
    if ((*it)->IsFinished()) {
      (*it)->Join();
      it = _workers.erase(it);
    } else {
      ++it;
    }
  }
}

void Scheduler::Reset() {
  DropAll();
  _unobservedErrorHandler = LogUnobservedError;
  _mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void Scheduler::DropAll() {
  ++_generation;
  // Workers first, so that nothing posts after the queue is cleared.
  for (auto& worker : _workers) worker->Cancel();
  // Each worker was asked to cancel before the first join, so they wind down side by side and not
  // one after another.
  for (auto& worker : _workers) worker->Join();
  _workers.clear();
  _queue.Clear();
  _waits.clear();
  // One at a time from the live set: destroying a task may end another forgotten one, which removes itself.
  while (!_detached.empty()) {
    void* address = *_detached.begin();
    // Taken out of the set before it is destroyed, so no round can meet the same address again.
    _detached.erase(_detached.begin());
    std::coroutine_handle<>::from_address(address).destroy();
  }
  // Destroying the tasks runs the destructors of their locals, which may post or begin waits, so
  // both lists are cleared again.
  _waits.clear();
  _queue.Clear();
}

void Scheduler::Post(std::function<void()> action) { _queue.Post(std::move(action)); }

std::size_t Scheduler::PendingWaitCount() const noexcept {
  std::size_t count = 0;
  // An entry whose task was destroyed while waiting stays in the list without a handle until the
  // next pass drops it, so it is not counted.
  for (const auto& entry : _waits) count += entry->handle ? 1 : 0;
  return count;
}

void Scheduler::AddWait(std::shared_ptr<detail::WaitEntry> entry) { _waits.push_back(std::move(entry)); }

void Scheduler::AddDetachedTask(std::coroutine_handle<> handle) { _detached.insert(handle.address()); }

void Scheduler::RemoveDetachedTask(std::coroutine_handle<> handle) noexcept { _detached.erase(handle.address()); }

void Scheduler::AdoptWorker(std::unique_ptr<Worker> worker) {
  if (worker) _workers.push_back(std::move(worker));
}

UnobservedErrorHandler Scheduler::SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
  UnobservedErrorHandler previous = std::move(_unobservedErrorHandler);
  // An empty handler brings back the logging default, so there is a handler to call at all times.
  _unobservedErrorHandler = handler ? std::move(handler) : UnobservedErrorHandler(LogUnobservedError);
  return previous;
}

void Scheduler::ReportUnobservedError(std::exception_ptr error) noexcept {
  if (!error) return;
  try {
    // Calling a copy keeps the running function alive when it sets a new handler. What it throws
    // is logged below, since an exception leaving this noexcept function would end the program.
    auto handler = _unobservedErrorHandler;  // a handler may replace itself
    handler(error);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Task]: the unobserved-error handler failed: ") + e.what());
  } catch (...) {
    core::Log::Error("[Task]: the unobserved-error handler failed with an unknown error");
  }
}

}  // namespace tilvane::async
