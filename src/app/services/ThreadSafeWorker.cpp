/*
 * Keeps the actions in one static queue: RegisterAction adds at the back and Update takes from the
 * front, so they run in the order they were registered.
 */
#include "app/services/ThreadSafeWorker.h"

#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "platform/core/Log.h"

namespace tilvane::app {
namespace {

struct WorkQueue {
  std::recursive_mutex _lock;  // re-entrant: an action may register another from inside the lock
  std::deque<std::function<void()>> _thingsToDo;
};

// Built on first use, which C++ guards against races, so actions can be registered before a worker
// component exists.
WorkQueue& Queue() {
  static WorkQueue queue;
  return queue;
}

}  // namespace

void ThreadSafeWorker::RegisterAction(std::function<void()> action) {
  if (!action) throw std::invalid_argument("[ThreadSafeWorker]: RegisterAction needs an action");
  std::lock_guard lock(Queue()._lock);
  Queue()._thingsToDo.push_back(std::move(action));
}

std::size_t ThreadSafeWorker::PendingCount() {
  std::lock_guard lock(Queue()._lock);
  return Queue()._thingsToDo.size();
}

void ThreadSafeWorker::ClearQueue() {
  std::lock_guard lock(Queue()._lock);
  Queue()._thingsToDo.clear();
}

void ThreadSafeWorker::Update() {
  // Held while the action runs, so RegisterAction on another thread waits until the action
  // returns.
  std::lock_guard lock(Queue()._lock);
  if (Queue()._thingsToDo.empty()) return;
  // Taken off the queue before the call: an action that throws is not run again, and one that
  // calls ClearQueue does not destroy itself.
  std::function<void()> action = std::move(Queue()._thingsToDo.front());
  Queue()._thingsToDo.pop_front();
  try {
    action();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[ThreadSafeWorker]: ") + e.what());
  } catch (...) {
    core::Log::Error("[ThreadSafeWorker]: unknown failure");
  }
}

}  // namespace tilvane::app
