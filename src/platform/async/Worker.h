// One background thread that runs a piece of work and can be asked to stop and be joined.
// The work receives a token; it must check it now and then, because nothing stops a thread from outside.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "platform/async/CancellationToken.h"

namespace tilvane::async {

class CancellationTokenSource;

class Worker {
 public:
  Worker();
  // Cancels the work and waits for it to return.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Starts the work on a new thread. Its token is cancelled by Cancel() and by the given token. An exception
  // that escapes the work is logged. Throws std::logic_error while an earlier work has not been joined.
  void Start(std::function<void(CancellationToken)> work, CancellationToken token = {});

  void Cancel();
  // Waits for the work to return. Does nothing when no work was started or it was already joined.
  void Join();

  // True from Start until the work has returned.
  bool IsRunning() const noexcept { return _thread.joinable() && !IsFinished(); }
  // True once the work has returned, until the next Start.
  bool IsFinished() const noexcept { return _finished->load(std::memory_order_acquire); }
  bool IsJoinable() const noexcept { return _thread.joinable(); }
  CancellationToken Token() const noexcept;

 private:
  std::unique_ptr<CancellationTokenSource> _source;
  std::thread _thread;
  // Shared with the thread, which sets it as its last step.
  std::shared_ptr<std::atomic<bool>> _finished;
};

}  // namespace tilvane::async
