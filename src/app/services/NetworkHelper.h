// Hands the result of an asynchronous task back to the main thread: a routine on the coroutine handler
// checks the task once per frame and calls back with its result once it has completed. A faulted or
// cancelled task ends the routine without a call back.
#pragma once
#include <functional>
#include <utility>

#include "app/services/CoroutineHandler.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class NetworkHelper {
 public:
  void Inject(di::Injector& in) { in(_coroutineHandler); }

  template <class T>
  void RunTask(async::Task<T> task, std::function<void(T)> callback) {
    _coroutineHandler->FireCoroutine(Poll(std::move(task), std::move(callback)));
  }
  void RunTask(async::Task<> task, std::function<void()> callback) {
    _coroutineHandler->FireCoroutine(PollVoid(std::move(task), std::move(callback)));
  }

 private:
  template <class T>
  static async::Task<> Poll(async::Task<T> task, std::function<void(T)> callback) {
    while (!task.IsCompleted()) co_await async::NextFrame();
    T result = task.Result();  // rethrows a failure: the routine ends here
    if (callback) callback(std::move(result));
  }
  static async::Task<> PollVoid(async::Task<> task, std::function<void()> callback) {
    while (!task.IsCompleted()) co_await async::NextFrame();
    task.Result();
    if (callback) callback();
  }

  CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::app
