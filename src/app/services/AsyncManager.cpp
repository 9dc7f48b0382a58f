#include "app/services/AsyncManager.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

namespace tilvane::app {

AsyncManager::AsyncManager() = default;

async::Task<> AsyncManager::Delay(int delayMilliseconds) {
  ThrowIfCanceled();
  co_await async::Delay(delayMilliseconds / 1000.0, _cancellationTokenSource.Token());
}

async::Task<> AsyncManager::Wait(float waitTime) {
  return Delay(static_cast<int>(waitTime * 1000.0f));
}

async::Task<> AsyncManager::WaitFor(async::Task<> task) {
  co_await std::move(task);
  ThrowIfCanceled();
}

void AsyncManager::ThrowIfCanceled() const { _cancellationTokenSource.Token().ThrowIfCancellationRequested(); }

bool AsyncManager::IsCanceled() const { return _cancellationTokenSource.IsCancellationRequested(); }

void AsyncManager::Dispose() {
  if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
}

}  // namespace tilvane::app
