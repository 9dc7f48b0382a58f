#include "app/services/CoroutineHandler.h"

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Scheduler.h"
#include "platform/async/WaitEntry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace tilvane::app {
namespace {

// Frame times are summed from float deltas; this slack keeps a 1 s wait from slipping a frame on rounding
// (the same slack as the engine's own delays).
constexpr double kTimeSlack = 1e-6;

// A wait the scheduler checks once per frame, awaited straight from the delayed-action routine. It does
// what awaiting the engine's Delay or NextFrame task would, without a second coroutine per call, and one
// entry serves every frame of a frame count.
class DueWait {
 public:
  DueWait() : _entry(std::make_shared<async::detail::WaitEntry>()) {}
  DueWait(const DueWait&) = delete;
  DueWait& operator=(const DueWait&) = delete;
  ~DueWait() {
    // Destroyed while suspended: the scheduler must not resume a routine that is gone.
    _entry->handle = {};
  }

  void Until(std::function<bool()> isDue) { _entry->isDue = std::move(isDue); }

  bool await_ready() const { return _entry->isDue(); }
  void await_suspend(std::coroutine_handle<> handle) {
    _entry->handle = handle;
    async::Scheduler::Main().AddWait(_entry);
  }
  void await_resume() const {
    if (_entry->canceled) throw async::OperationCanceledException();
    if (_entry->error) std::rethrow_exception(_entry->error);
  }

 private:
  std::shared_ptr<async::detail::WaitEntry> _entry;
};

async::Task<> CallAfterFrames(int frames, std::function<void()> onComplete) {
  if (frames > 0) {
    DueWait wait;
    for (int counter = 0; counter < frames; ++counter) {
      const std::int64_t end = core::Time::FrameCount() + 1;
      wait.Until([end] { return core::Time::FrameCount() >= end; });
      co_await wait;
    }
  }
  if (onComplete) onComplete();
}

void LogFailure(const char* where, std::exception_ptr error);

}  // namespace

// What a routine that waits `seconds` and then calls the action does, without a routine: the scheduler checks
// the wait once per frame in the order waits began, and calls the action at the point where it would have
// resumed the routine. The action is let go when the handler reaps it, as a finished routine's frame would be.
struct CoroutineHandler::TimedAction {
  async::detail::WaitEntry wait;
  std::function<void()> action;
  std::exception_ptr error;
  double end = 0.0;
  bool done = false;

  bool Fire() {
    if (core::Time::CurrentTime() < end) return false;
    // Still running while the action runs: it may ask, or dispose its own handle.
    if (action) {
      try {
        action();
      } catch (...) {
        error = std::current_exception();
      }
    }
    done = true;
    return true;
  }
  // Never fires: withdrawn from the scheduler, its action let go.
  void Withdraw() {
    wait.handle = {};
    action = nullptr;
  }
};

bool CoroutineHandler::Running::IsCompleted() const { return timed ? timed->done : task.IsCompleted(); }

namespace {

void LogFailure(const char* where, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[CoroutineHandler]: ") + where + ": " + e.what());
  } catch (...) {
    core::Log::Error(std::string("[CoroutineHandler]: ") + where + ": unknown failure");
  }
}

}  // namespace

CoroutineHandler::CoroutineHandler() = default;

CoroutineHandler::~CoroutineHandler() {
  // As a destroyed routine's wait is never resumed.
  for (Running& running : _routines)
    if (running.timed) running.timed->Withdraw();
}

Coroutine CoroutineHandler::FireCoroutine(async::Task<> routine) {
  if (!routine.IsValid()) return {};
  const Coroutine handle{++_lastId};
  if (routine.IsCompleted()) {
    // Finished inside its first step: nothing to keep, but a failure is still reported.
    if (routine.IsFaulted()) LogFailure("routine", routine.Exception());
    return handle;
  }
  _routines.push_back({handle.id, std::move(routine)});
  return handle;
}

void CoroutineHandler::DisposeCoroutine(Coroutine handle) {
  if (!handle) return;
  const auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Running& running) { return running.id == handle.id; });
  if (it == _routines.end()) return;
  if (std::shared_ptr<TimedAction> timed = std::move(it->timed)) {
    _routines.erase(it);
    // Let go before the scheduler's next pass, as a disposed routine is.
    if (timed->done) {
      timed->action = nullptr;
      return;
    }
    async::Scheduler::Main().Post([timed] { timed->Withdraw(); });
    return;
  }
  async::Task<> routine = std::move(it->task);
  _routines.erase(it);
  DestroyLater(std::move(routine));
}

// The caller may be the routine itself (its callback disposing its own handle), so its coroutine cannot go
// now. The scheduler's queue is drained before it resumes any wait, so the routine is gone before it could
// run again.
void CoroutineHandler::DestroyLater(async::Task<> routine) {
  if (routine.IsCompleted()) return;
  auto held = std::make_shared<async::Task<>>(std::move(routine));
  async::Scheduler::Main().Post([held] { *held = async::Task<>(); });
}

void CoroutineHandler::DisposeCoroutines(const std::vector<Coroutine>& handles) {
  for (const Coroutine& handle : handles) DisposeCoroutine(handle);
}

bool CoroutineHandler::IsRunning(Coroutine handle) const {
  for (const Running& running : _routines) {
    if (running.id == handle.id) return !running.IsCompleted();
  }
  return false;
}

bool CoroutineHandler::IsDueAtOnce(float seconds) {
  const double delay = seconds;
  return !(delay > 0.0) || core::Time::CurrentTime() >= core::Time::CurrentTime() + delay - kTimeSlack;  // also NaN
}

void CoroutineHandler::LogRoutineFailure(std::exception_ptr error) { LogFailure("routine", std::move(error)); }

Coroutine CoroutineHandler::ActionAfterDelay(float seconds, std::function<void()> onComplete) {
  if (IsDueAtOnce(seconds)) {
    // Done at once, as a routine that ends inside its first step; its handle is numbered after it ran.
    return RunDueAction([&onComplete] {
      if (onComplete) onComplete();
    });
  }
  const double end = core::Time::CurrentTime() + static_cast<double>(seconds) - kTimeSlack;
  const Coroutine handle{++_lastId};
  std::shared_ptr<TimedAction> timed;
  if (_spareTimedActions.empty()) {
    timed = std::make_shared<TimedAction>();
    TimedAction* self = timed.get();
    timed->wait.isDue = [self] { return self->Fire(); };
  } else {
    timed = std::move(_spareTimedActions.back());
    _spareTimedActions.pop_back();
  }
  timed->action = std::move(onComplete);
  timed->end = end;
  // The wait resumes nothing of its own: the action runs inside the check that finds it due.
  timed->wait.handle = std::noop_coroutine();
  async::Scheduler::Main().AddWait(std::shared_ptr<async::detail::WaitEntry>(timed, &timed->wait));
  _routines.push_back({handle.id, {}, std::move(timed)});
  return handle;
}

Coroutine CoroutineHandler::ActionAfterDelay(std::function<void()> onComplete, int frames) {
  return FireCoroutine(CallAfterFrames(frames, std::move(onComplete)));
}

void CoroutineHandler::RunInMainThread(std::function<void()> action) {
  std::lock_guard lock(_queueMutex);
  if (!_mainThreadActions) _mainThreadActions = std::make_unique<std::deque<std::function<void()>>>();
  _mainThreadActions->push_back(std::move(action));
  _waitingActions.store(_mainThreadActions->size(), std::memory_order_release);
}

void CoroutineHandler::Update() {
  DrainMainThreadActions();
  ReapFinishedRoutines();
}

void CoroutineHandler::DrainMainThreadActions() {
  for (;;) {
    if (_waitingActions.load(std::memory_order_acquire) == 0) return;
    std::function<void()> action;
    {
      std::lock_guard lock(_queueMutex);
      if (!_mainThreadActions || _mainThreadActions->empty()) return;
      action = std::move(_mainThreadActions->front());
      _mainThreadActions->pop_front();
      _waitingActions.store(_mainThreadActions->size(), std::memory_order_relaxed);
    }
    // Outside the lock: the action may queue more, which then run in this same drain.
    if (!action) continue;
    try {
      action();
    } catch (...) {
      // A failing action ends this frame's drain; what is still queued runs next frame.
      LogFailure("main-thread action", std::current_exception());
      return;
    }
  }
}

void CoroutineHandler::ReapFinishedRoutines() {
  std::erase_if(_routines, [this](Running& running) {
    if (running.timed) {
      TimedAction& timed = *running.timed;
      if (!timed.done) return false;
      if (timed.error) LogFailure("routine", timed.error);
      timed.action = nullptr;
      // Only the handler holds it once the scheduler has passed it: it can wait again.
      if (running.timed.use_count() == 1) {
        timed.error = nullptr;
        timed.done = false;
        timed.wait.handle = {};
        timed.wait.error = nullptr;
        timed.wait.canceled = false;
        _spareTimedActions.push_back(std::move(running.timed));
      }
      return true;
    }
    if (!running.task.IsCompleted()) return false;
    if (running.task.IsFaulted()) LogFailure("routine", running.task.Exception());
    return true;
  });
}

}  // namespace tilvane::app
