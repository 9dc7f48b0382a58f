// A unit of work on C++20 coroutines, run and resumed on the main thread.
//
// A task starts at once, inside the call that creates it, and runs until its first wait. The Task object owns
// the coroutine: destroying it while the coroutine is suspended ends the coroutine there (its locals are
// destroyed and its waits are withdrawn). Forget() hands the coroutine over to the scheduler instead, so it
// runs to its end without an owner; errors that nobody can see then go to the unobserved-error handler.
//
// A task that ends with OperationCanceledException is cancelled; any other exception faults it. Awaiting a
// task gives its result or rethrows its exception (so a cancelled inner task cancels the awaiting one).
// A task is awaited by one coroutine at most.
//
// Take coroutine arguments by value: a reference argument, or a capture of a lambda coroutine, must outlive
// the task, since the coroutine keeps running after the call that started it has returned.
#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/OperationCanceledException.h"

namespace tilvane::async {

template <typename T = void>
class Task;

namespace detail {

// Forgotten tasks are kept by the scheduler so that Reset and shutdown can free them.
void AddDetachedTask(std::coroutine_handle<> handle);
void RemoveDetachedTask(std::coroutine_handle<> handle) noexcept;
void ReportUnobservedError(std::exception_ptr error) noexcept;
bool IsCancellation(const std::exception_ptr& error) noexcept;

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

class TaskPromiseBase;

// The part of an awaiter that the awaited task can reach, to unhook it when the task goes first.
struct TaskAwaiterLink {
  TaskPromiseBase* awaited = nullptr;
};

class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() {
    // The awaiting coroutine stays suspended; it must not touch this promise when it is destroyed in turn.
    if (_awaiter) _awaiter->awaited = nullptr;
  }

  std::suspend_never initial_suspend() const noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      TaskPromiseBase& promise = handle.promise();
      if (promise._detached) {
        RemoveDetachedTask(handle);
        if (promise._status == TaskStatus::Faulted) ReportUnobservedError(promise._error);
        handle.destroy();
        return std::noop_coroutine();
      }
      if (promise._continuation) {
        if (promise._awaiter) promise._awaiter->awaited = nullptr;
        promise._awaiter = nullptr;
        return std::exchange(promise._continuation, {});
      }
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() const noexcept { return {}; }

  void unhandled_exception() noexcept {
    _error = std::current_exception();
    _status = IsCancellation(_error) ? TaskStatus::Canceled : TaskStatus::Faulted;
  }

  TaskStatus Status() const noexcept { return _status; }
  bool IsAwaited() const noexcept { return static_cast<bool>(_continuation); }

  void RethrowIfFailed() {
    _observed = true;
    if (_error) std::rethrow_exception(_error);
  }
  std::exception_ptr Error() noexcept {
    _observed = true;
    return _error;
  }
  // A faulted task whose error nobody read or awaited.
  bool HasUnobservedError() const noexcept { return _status == TaskStatus::Faulted && !_observed; }
  std::exception_ptr PeekError() const noexcept { return _error; }

  void SetContinuation(std::coroutine_handle<> continuation, TaskAwaiterLink* awaiter) {
    if (_continuation) throw std::logic_error("Task: a task can be awaited by one coroutine only");
    _continuation = continuation;
    _awaiter = awaiter;
  }
  void ClearContinuation(TaskAwaiterLink* awaiter) noexcept {
    if (_awaiter != awaiter) return;
    _awaiter = nullptr;
    _continuation = {};
  }
  void Detach() noexcept { _detached = true; }

 protected:
  TaskStatus _status = TaskStatus::Running;

 private:
  std::exception_ptr _error;
  std::coroutine_handle<> _continuation;
  TaskAwaiterLink* _awaiter = nullptr;
  bool _detached = false;
  bool _observed = false;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase {
 public:
  Task<T> get_return_object() noexcept;

  template <typename U = T>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) {
    _value.emplace(std::forward<U>(value));
    _status = TaskStatus::Succeeded;
  }

  T& Value() {
    RethrowIfFailed();
    return *_value;
  }

 private:
  std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() noexcept { _status = TaskStatus::Succeeded; }
  void Value() { RethrowIfFailed(); }
};

// Moves the result out when the task is awaited as a temporary; hands out a reference otherwise.
template <typename T, bool MoveResult>
class TaskAwaiter : private TaskAwaiterLink {
 public:
  explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) noexcept : _task(task) {
    awaited = task ? &task.promise() : nullptr;
  }
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;
  ~TaskAwaiter() {
    if (awaited) awaited->ClearContinuation(this);
  }

  bool await_ready() const {
    if (!_task) throw std::logic_error("Task: awaiting an empty task");
    return _task.done();
  }
  void await_suspend(std::coroutine_handle<> awaiting) { _task.promise().SetContinuation(awaiting, this); }
  decltype(auto) await_resume() {
    if constexpr (std::is_void_v<T>) {
      _task.promise().Value();
    } else if constexpr (MoveResult) {
      return T(std::move(_task.promise().Value()));
    } else {
      return static_cast<T&>(_task.promise().Value());
    }
  }

 private:
  std::coroutine_handle<TaskPromise<T>> _task;
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() noexcept = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  // False for a default-constructed, moved-from or forgotten task.
  bool IsValid() const noexcept { return static_cast<bool>(_handle); }
  // True once the task has ended in any way: with a result, faulted or cancelled.
  bool IsCompleted() const noexcept { return _handle && _handle.done(); }
  bool IsCompletedSuccessfully() const noexcept { return Ended(detail::TaskStatus::Succeeded); }
  bool IsFaulted() const noexcept { return Ended(detail::TaskStatus::Faulted); }
  bool IsCanceled() const noexcept { return Ended(detail::TaskStatus::Canceled); }

  // The result of a completed task; rethrows its error when it faulted or was cancelled.
  // Throws std::logic_error while the task is still running.
  decltype(auto) Result() {
    RequireCompleted();
    if constexpr (std::is_void_v<T>) {
      _handle.promise().Value();
    } else {
      return static_cast<T&>(_handle.promise().Value());
    }
  }
  // The error of a faulted or cancelled task, null otherwise. Reading it counts as observing it.
  std::exception_ptr Exception() const noexcept { return IsCompleted() ? _handle.promise().Error() : nullptr; }

  // Lets the task run on without an owner. A fault it ends with goes to the unobserved-error handler;
  // cancellation is not reported.
  void Forget() && {
    if (!_handle) return;
    if (_handle.promise().IsAwaited()) throw std::logic_error("Task: a task that is awaited cannot be forgotten");
    Handle handle = std::exchange(_handle, {});
    if (handle.done()) {
      if (handle.promise().HasUnobservedError()) detail::ReportUnobservedError(handle.promise().PeekError());
      handle.destroy();
      return;
    }
    handle.promise().Detach();
    detail::AddDetachedTask(handle);
  }

  detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(_handle); }
  detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(_handle); }

 private:
  friend promise_type;
  explicit Task(Handle handle) noexcept : _handle(handle) {}

  bool Ended(detail::TaskStatus status) const noexcept { return IsCompleted() && _handle.promise().Status() == status; }

  void RequireCompleted() const {
    if (!_handle) throw std::logic_error("Task: the task is empty");
    if (!_handle.done()) throw std::logic_error("Task: the result was read before the task ended");
  }

  void Release() noexcept {
    if (!_handle) return;
    if (_handle.done() && _handle.promise().HasUnobservedError()) {
      detail::ReportUnobservedError(_handle.promise().PeekError());
    }
    _handle.destroy();
    _handle = {};
  }

  Handle _handle;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// Same as task.Forget(), for call sites that read better this way.
template <typename T>
void Forget(Task<T> task) {
  std::move(task).Forget();
}

// An already completed task, for code that must return a task but has nothing to wait for.
inline Task<void> CompletedTask() { co_return; }

template <typename T>
Task<T> FromResult(T value) {
  co_return std::move(value);
}

}  // namespace tilvane::async
