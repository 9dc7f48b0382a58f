#include "platform/async/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace tilvane::async {

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(_mutex);
  _actions.push_back(std::move(action));
  _queued.store(true, std::memory_order_release);
}

std::size_t MainThreadQueue::Drain() {
  // The batch reuses its storage from drain to drain (a nested drain, which an action may start, uses its
  // own), so a frame with nothing queued allocates nothing.
  if (!_queued.load(std::memory_order_acquire)) return 0;
  std::vector<std::function<void()>> local;
  std::vector<std::function<void()>>& batch = _draining ? local : _batch;
  {
    std::lock_guard lock(_mutex);
    if (_actions.empty()) return 0;
    batch.swap(_actions);
    _queued.store(false, std::memory_order_relaxed);
  }
  struct Guard {
    MainThreadQueue& queue;
    std::vector<std::function<void()>>& batch;
    bool outer;
    ~Guard() {
      batch.clear();
      if (outer) queue._draining = false;
    }
  } guard{*this, batch, !_draining};
  _draining = true;
  // The actions run outside the lock: they may post, and other threads must not wait on them.
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[MainThreadQueue]: a queued action failed: ") + e.what());
    } catch (...) {
      core::Log::Error("[MainThreadQueue]: a queued action failed with an unknown error");
    }
  }
  return batch.size();
}

std::size_t MainThreadQueue::Count() const {
  std::lock_guard lock(_mutex);
  return _actions.size();
}

void MainThreadQueue::Clear() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(_mutex);
    dropped.swap(_actions);
    _queued.store(false, std::memory_order_relaxed);
  }
}

}  // namespace tilvane::async
