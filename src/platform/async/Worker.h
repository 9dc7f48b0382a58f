// One background thread that runs pieces of work one at a time and can be asked to stop each and wait for it.
// The thread starts with the first work and stays alive for the next, so a caller that hands it a short job
// every frame (a hint search) does not pay for a new thread each time; it ends with the worker.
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
  // Cancels the work, waits for it to return and ends the thread.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Hands the work to the thread, starting it the first time. Its token is cancelled by Cancel() and by the
  // given token. An exception that escapes the work is logged. Throws std::logic_error while an earlier work
  // has not been joined.
  void Start(std::function<void(CancellationToken)> work, CancellationToken token = {});

  void Cancel();
  // Waits for the work to return. Does nothing when no work was started or it was already joined.
  void Join();

  // True from Start until the work has returned.
  bool IsRunning() const noexcept { return _started && !IsFinished(); }
  // True once the work has returned, until the next Start.
  bool IsFinished() const noexcept;
  // True from Start until Join.
  bool IsJoinable() const noexcept { return _started; }
  CancellationToken Token() const noexcept;

 private:
  struct Shared;

  std::unique_ptr<CancellationTokenSource> _source;
  std::thread _thread;
  // Shared with the thread, which outlives the worker when the worker is destroyed by its own work.
  std::shared_ptr<Shared> _shared;
  bool _started = false;
};

}  // namespace tilvane::async
