// Awaitable delays and waits that all end, cancelled, once the manager is disposed with the
// application-wide context. Cancellation is final.
#pragma once
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

class AsyncManager : public di::IDisposable {
 public:
  AsyncManager();

  // Completes after `delayMilliseconds` of game time; ends cancelled when the manager is cancelled before
  // or during the wait.
  async::Task<> Delay(int delayMilliseconds);
  // Delay of `waitTime` seconds, truncated toward zero to whole milliseconds.
  async::Task<> Wait(float waitTime);
  // Awaits `task` (its failure passes through), then ends cancelled if the manager was cancelled meanwhile.
  async::Task<> WaitFor(async::Task<> task);
  void ThrowIfCanceled() const;
  bool IsCanceled() const;

  void Dispose() override;

 private:
  async::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace tilvane::app
