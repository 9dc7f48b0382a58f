#include "platform/async/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace tilvane::async {

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(_mutex);
  _actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    batch.swap(_actions);
  }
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
  }
}

}  // namespace tilvane::async
