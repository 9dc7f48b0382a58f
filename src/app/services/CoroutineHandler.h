// Runs routines for objects that cannot run them themselves, runs actions after a number of seconds or
// frames, and drains the queue of actions handed to the main thread. It lives on the application-wide
// context's own object, so routines started through it outlive scene changes.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace tilvane::app {

// The handle of a routine started through the handler; an empty handle names no routine. A routine that
// ended inside its first step still gets a handle, which reports that it is not running.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Coroutine&) const = default;
};

class CoroutineHandler : public engine::Component {
 public:
  CoroutineHandler();
  ~CoroutineHandler() override;

  // Starts `routine`, which has already run its first step (tasks start at once).
  Coroutine FireCoroutine(async::Task<> routine);
  // Stops the routine: it reports not running at once and never resumes. Its coroutine is destroyed
  // before the scheduler's next pass, never from inside itself, so a routine may dispose its own handle.
  void DisposeCoroutine(Coroutine handle);
  void DisposeCoroutines(const std::vector<Coroutine>& handles);
  bool IsRunning(Coroutine handle) const;

  // Waits `seconds` of game time, then calls `onComplete` when it is set.
  Coroutine ActionAfterDelay(float seconds, std::function<void()> onComplete);
  // Whether a wait of `seconds` from now is over before it starts: ActionAfterDelay then runs its action within
  // the call.
  static bool IsDueAtOnce(float seconds);
  // What ActionAfterDelay does with an action due at once, without wrapping the action first.
  template <class Action>
  Coroutine RunDueAction(Action&& action) {
    try {
      action();
    } catch (...) {
      LogRoutineFailure(std::current_exception());
    }
    return Coroutine{++_lastId};
  }
  // Waits for the end of the frame `frames` times, then calls `onComplete`; 0 or less calls it now.
  Coroutine ActionAfterDelay(std::function<void()> onComplete, int frames);

  // From any thread: the action runs in the next drain on the main thread. Actions queued by an action of
  // the current drain run in the same drain.
  void RunInMainThread(std::function<void()> action);

  // The frame's drain and the clean-up of finished routines; called by the engine once per frame.
  void Update() override;

 private:
  struct TimedAction;
  // A routine, or an action waiting for a time without a routine of its own; both are reaped alike.
  struct Running {
    std::uint64_t id;
    async::Task<> task;
    std::shared_ptr<TimedAction> timed;
    bool IsCompleted() const;
  };
  static void LogRoutineFailure(std::exception_ptr error);
  void DrainMainThreadActions();
  void ReapFinishedRoutines();
  static void DestroyLater(async::Task<> routine);

  std::vector<Running> _routines;
  // Timed actions reaped and let go by the scheduler, made ready for another wait.
  std::vector<std::shared_ptr<TimedAction>> _spareTimedActions;
  std::uint64_t _lastId = 0;
  std::mutex _queueMutex;
  std::unique_ptr<std::deque<std::function<void()>>> _mainThreadActions;  // made on first use
  // How many actions wait, set under the lock: a frame's drain with none waiting takes no lock.
  std::atomic<std::size_t> _waitingActions{0};
};

}  // namespace tilvane::app
