// Runs a function on a worker thread and hands its result back to the main thread as a task.
#pragma once
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Worker.h"

namespace tilvane::async {

namespace detail {
template <typename Function>
struct WorkerResult {
  using Type = std::invoke_result_t<Function&>;
};
template <typename Function>
  requires std::is_invocable_v<Function&, CancellationToken>
struct WorkerResult<Function> {
  using Type = std::invoke_result_t<Function&, CancellationToken>;
};
}  // namespace detail

// Calls fn(token) (or fn()) on a new worker thread owned by the main scheduler. The task ends on the main thread,
// in the Update drain after fn returns: with its result, with its exception, or cancelled when fn throws
// OperationCanceledException. A token cancelled before the call cancels the task at once without starting a
// thread. fn must not touch main-thread state, and must return soon after its token is cancelled, since
// Scheduler::Reset and shutdown join the thread.
template <typename Function>
auto RunOnWorker(Function fn, CancellationToken token = {}) -> Task<typename detail::WorkerResult<Function>::Type> {
  using Result = typename detail::WorkerResult<Function>::Type;
  TaskCompletionSource<Result> completion;
  auto task = completion.Task();
  if (token.IsCancellationRequested()) {
    completion.SetCanceled();
    return task;
  }
  auto worker = std::make_unique<Worker>();
  worker->Start(
      [completion, fn = std::move(fn)](CancellationToken workToken) mutable {
        try {
          auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_invocable_v<Function&, CancellationToken>) {
              return fn(workToken);
            } else {
              return fn();
            }
          };
          if constexpr (std::is_void_v<Result>) {
            call();
            completion.SetResult();
          } else {
            completion.SetResult(call());
          }
        } catch (const OperationCanceledException&) {
          completion.TrySetCanceled();
        } catch (...) {
          completion.TrySetException(std::current_exception());
        }
      },
      std::move(token));
  Scheduler::Main().AdoptWorker(std::move(worker));
  return task;
}

}  // namespace tilvane::async
