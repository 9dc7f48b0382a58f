/*
 * Runs jobs one at a time on a thread that is kept between them. Start queues a job under the
 * mutex, the thread takes it out, runs it unlocked and then sets finished, which Join waits for. A
 * Join must come between two Starts, and cancelling only signals the token the work was given.
 */
#include "platform/async/Worker.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/core/Log.h"

namespace tilvane::async {

struct Worker::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::function<void()> job;
  bool stop = false;
  // Atomic because IsFinished reads it without the mutex.
  std::atomic<bool> finished{false};
};

namespace {

void RunJob(const std::function<void()>& job) {
  try {
    job();
  } catch (const OperationCanceledException&) {
    // Stopping because the token asked for it is the expected way out.
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Worker]: the work failed: ") + e.what());
  } catch (...) {
    core::Log::Error("[Worker]: the work failed with an unknown error");
  }
}

}  // namespace

Worker::Worker() : _shared(std::make_shared<Shared>()) {}

Worker::~Worker() {
  if (_source && !_source->IsDisposed()) _source->Cancel();
  {
    std::lock_guard lock(_shared->mutex);
    _shared->stop = true;
  }
  _shared->changed.notify_all();
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
  // A worker destroyed by its own work cannot join itself; the thread ends after that work, holding only the
  // shared state, so letting it go is the only safe way out.
  if (_thread.joinable()) _thread.detach();
}

void Worker::Start(std::function<void(CancellationToken)> work, CancellationToken token) {
  if (!work) throw std::invalid_argument("Worker: no work to start");
  if (_started) throw std::logic_error("Worker: the previous work has not been joined");
  // Each work gets a new source, so cancelling one leaves no mark on the next.
  _source = std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinkedTokenSource({token}));
  if (!_thread.joinable()) {
    _thread = std::thread([shared = _shared] {
      std::unique_lock lock(shared->mutex);
      for (;;) {
        shared->changed.wait(lock, [&] { return shared->stop || shared->job; });
        // Reached without a job only when stop is set, so a job queued just before destruction
        // still runs first.
        if (!shared->job) return;
        std::function<void()> job = std::move(shared->job);
        // A moved-from std::function has an unspecified state; without this the loop could take
        // the same job for a new one.
        shared->job = nullptr;
        // The work must run unlocked: a worker destroyed by its own work locks this mutex on the
        // same thread.
        lock.unlock();
        RunJob(job);
        job = nullptr;  // what the work captured is released before anyone learns it has returned
        lock.lock();
        // Set under the mutex, so Join cannot miss it between its check and its sleep. The release
        // store makes the work's writes visible to a caller that sees IsFinished return true.
        shared->finished.store(true, std::memory_order_release);
        shared->changed.notify_all();
      }
    });
  }
  {
    std::lock_guard lock(_shared->mutex);
    // Cleared together with queuing the job; otherwise Join could return on the previous work's
    // flag.
    _shared->finished.store(false, std::memory_order_release);
    _shared->job = [work = std::move(work), workToken = _source->Token()] { work(workToken); };
  }
  _started = true;
  _shared->changed.notify_all();
}

void Worker::Cancel() {
  if (_source && !_source->IsDisposed()) _source->Cancel();
}

void Worker::Join() {
  if (!_started) return;
  // Waiting here would never end, since finished is set only after the work returns.
  if (_thread.get_id() == std::this_thread::get_id()) throw std::logic_error("Worker: the work cannot join itself");
  std::unique_lock lock(_shared->mutex);
  _shared->changed.wait(lock, [&] { return _shared->finished.load(std::memory_order_acquire); });
  _started = false;
}

bool Worker::IsFinished() const noexcept { return _shared->finished.load(std::memory_order_acquire); }

CancellationToken Worker::Token() const noexcept { return _source ? _source->Token() : CancellationToken(); }

}  // namespace tilvane::async
