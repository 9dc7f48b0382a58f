/*
 * Turns conditions into awaitable tasks. A wait is a coroutine that checks its arguments and
 * awaits a local WaitAwaiter; the condition is tried once inside the call, and only if it is false
 * does the shared entry go to the main scheduler. The outcome returns through that entry, and
 * await_resume turns cancellation or a stored error into an exception.
 */
#include "platform/async/Waits.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Scheduler.h"
#include "platform/async/WaitEntry.h"
#include "platform/core/Time.h"

namespace tilvane::async {
namespace {

// Frame times are summed from float deltas; this slack keeps a 1 s wait from slipping a frame on rounding.
constexpr double kTimeSlack = 1e-6;

// Suspends the coroutine until the scheduler finds the condition true or the token cancelled.
class WaitAwaiter {
 public:
  WaitAwaiter(std::function<bool()> isDue, CancellationToken token)
      : _entry(std::make_shared<detail::WaitEntry>()) {
    _entry->isDue = std::move(isDue);
    _entry->token = std::move(token);
  }
  WaitAwaiter(const WaitAwaiter&) = delete;
  WaitAwaiter& operator=(const WaitAwaiter&) = delete;
  ~WaitAwaiter() {
    // Destroyed while suspended: the scheduler must not resume a coroutine that is gone.
    _entry->handle = {};
  }

  // A cancelled token also skips the suspension, and await_resume then throws. A condition that
  // throws here ends the awaiting coroutine's task directly, without the entry's error field.
  bool await_ready() const { return _entry->token.IsCancellationRequested() || _entry->isDue(); }
  void await_suspend(std::coroutine_handle<> handle) {
    _entry->handle = handle;
    Scheduler::Main().AddWait(_entry);
  }
  void await_resume() const {
    // Tested before the error, so a cancelled token wins even when the condition came true or
    // threw.
    if (_entry->canceled || _entry->token.IsCancellationRequested()) throw OperationCanceledException();
    if (_entry->error) std::rethrow_exception(_entry->error);
  }

 private:
  std::shared_ptr<detail::WaitEntry> _entry;
};

Task<> DelayOn(double (*clock)(), double seconds, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (!(seconds > 0.0)) co_return;  // also catches NaN
  // With the clock at 10 and seconds at 1, end is 10.999999, so a clock summed to 10.9999995
  // already counts.
  const double end = clock() + seconds - kTimeSlack;
  WaitAwaiter wait([clock, end] { return clock() >= end; }, std::move(token));
  co_await wait;
}

}  // namespace

Task<> Delay(double seconds, CancellationToken token) {
  return DelayOn(&core::Time::CurrentTime, seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token) {
  return DelayOn(&core::Time::UnscaledTime, seconds, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (frames <= 0) co_return;
  // Called in frame 100 with 3 frames, end is 103, so the wait holds through frames 101 and 102.
  const std::int64_t end = core::Time::FrameCount() + frames;
  WaitAwaiter wait([end] { return core::Time::FrameCount() >= end; }, std::move(token));
  co_await wait;
}

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  // Thrown inside the coroutine, so the caller gets a faulted task, not an exception from the
  // call.
  if (!predicate) throw std::invalid_argument("WaitUntil: the predicate is empty");
  token.ThrowIfCancellationRequested();
  WaitAwaiter wait(std::move(predicate), std::move(token));
  co_await wait;
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  if (!predicate) throw std::invalid_argument("WaitWhile: the predicate is empty");
  token.ThrowIfCancellationRequested();
  WaitAwaiter wait([predicate = std::move(predicate)] { return !predicate(); }, std::move(token));
  co_await wait;
}

}  // namespace tilvane::async
