#include "platform/async/Worker.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/core/Log.h"

namespace tilvane::async {

Worker::Worker() : _finished(std::make_shared<std::atomic<bool>>(false)) {}

Worker::~Worker() {
  if (_source && !_source->IsDisposed()) _source->Cancel();
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
  // A worker destroyed by its own work cannot join itself; letting the thread go is the only safe way out.
  if (_thread.joinable()) _thread.detach();
}

void Worker::Start(std::function<void(CancellationToken)> work, CancellationToken token) {
  if (!work) throw std::invalid_argument("Worker: no work to start");
  if (_thread.joinable()) throw std::logic_error("Worker: the previous work has not been joined");
  _source = std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({token}));
  _finished = std::make_shared<std::atomic<bool>>(false);
  _thread = std::thread([finished = _finished, work = std::move(work), workToken = _source->Token()]() mutable {
    try {
      work(workToken);
    } catch (const OperationCanceledException&) {
      // Stopping because the token asked for it is the expected way out.
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[Worker]: the work failed: ") + e.what());
    } catch (...) {
      core::Log::Error("[Worker]: the work failed with an unknown error");
    }
    finished->store(true, std::memory_order_release);
  });
}

void Worker::Cancel() {
  if (_source && !_source->IsDisposed()) _source->Cancel();
}

void Worker::Join() {
  if (!_thread.joinable()) return;
  if (_thread.get_id() == std::this_thread::get_id()) throw std::logic_error("Worker: the work cannot join itself");
  _thread.join();
}

CancellationToken Worker::Token() const noexcept { return _source ? _source->Token() : CancellationToken(); }

}  // namespace tilvane::async
