// A task completed by hand, for callback-style APIs (network replies, SDK callbacks).
//
// Copies share one task. Completing it on the main thread resumes the awaiting code at once, inside the Set
// call; completing it from another thread is safe too and the awaiting code then resumes on the main thread in
// the next Update's drain. A source that is never completed leaves its task waiting.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"

namespace tilvane::async {

template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _state(std::make_shared<State>()), _slot(std::make_shared<Slot>()) {
    _slot->task = Wrap(_state);
  }

  // The task this source completes. Can be taken once; throws std::logic_error after that.
  async::Task<T> Task() {
    std::lock_guard lock(_slot->mutex);
    if (!_slot->task.IsValid()) throw std::logic_error("TaskCompletionSource: the task was already taken");
    return std::move(_slot->task);
  }

  template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
  bool TrySetResult(U&& value) {
    return Complete([&](State& state) { state.value.emplace(std::forward<U>(value)); });
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return Complete([](State& state) { state.value.emplace(); });
  }
  bool TrySetException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("TaskCompletionSource: no exception given");
    return Complete([&](State& state) { state.error = std::move(error); });
  }
  bool TrySetCanceled() {
    return Complete([](State& state) { state.error = std::make_exception_ptr(OperationCanceledException()); });
  }

  // The same, but completing an already completed source is an error (std::logic_error).
  template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
  void SetResult(U&& value) {
    Require(TrySetResult(std::forward<U>(value)));
  }
  void SetResult()
    requires std::is_void_v<T>
  {
    Require(TrySetResult());
  }
  void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }
  void SetCanceled() { Require(TrySetCanceled()); }

  bool IsSet() const {
    std::lock_guard lock(_state->mutex);
    return _state->set;
  }

 private:
  struct Empty {};
  using Value = std::conditional_t<std::is_void_v<T>, Empty, T>;

  struct State {
    std::mutex mutex;
    bool set = false;
    std::optional<Value> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
  };

  // The task until it is taken. Kept apart from State, which the task's own coroutine holds, so that an untaken
  // task dies with the last copy of the source instead of keeping itself alive.
  struct Slot {
    std::mutex mutex;
    async::Task<T> task;
  };

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
      std::lock_guard lock(_state->mutex);
      if (_handle && _state->waiter == _handle) _state->waiter = {};
    }

    bool await_ready() const {
      std::lock_guard lock(_state->mutex);
      return _state->set;
    }
    bool await_suspend(std::coroutine_handle<> handle) {
      std::lock_guard lock(_state->mutex);
      if (_state->set) return false;
      _state->waiter = _handle = handle;
      return true;
    }
    Value await_resume() {
      std::lock_guard lock(_state->mutex);
      if (_state->error) std::rethrow_exception(_state->error);
      return std::move(*_state->value);
    }

   private:
    std::shared_ptr<State> _state;
    std::coroutine_handle<> _handle;
  };

  static async::Task<T> Wrap(std::shared_ptr<State> state) {
    Awaiter awaiter(std::move(state));
    if constexpr (std::is_void_v<T>) {
      co_await awaiter;
    } else {
      co_return co_await awaiter;
    }
  }

  static void ResumeWaiter(const std::shared_ptr<State>& state) {
    std::coroutine_handle<> waiter;
    {
      std::lock_guard lock(state->mutex);
      waiter = std::exchange(state->waiter, {});
    }
    if (waiter) waiter.resume();
  }

  template <typename Fill>
  bool Complete(Fill&& fill) {
    auto state = _state;  // the resumed code may destroy this source
    {
      std::lock_guard lock(state->mutex);
      if (state->set) return false;
      fill(*state);
      state->set = true;
    }
    if (Scheduler::Main().IsMainThread()) {
      ResumeWaiter(state);
    } else {
      Scheduler::Main().Post([state] { ResumeWaiter(state); });
    }
    return true;
  }

  static void Require(bool completed) {
    if (!completed) throw std::logic_error("TaskCompletionSource: the task has already ended");
  }

  std::shared_ptr<State> _state;
  std::shared_ptr<Slot> _slot;
};

}  // namespace tilvane::async
