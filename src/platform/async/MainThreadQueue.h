// Actions handed to the main thread. Post from any thread; the main thread drains the queue once per frame.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace tilvane::async {

class MainThreadQueue {
 public:
  // Empty actions are ignored.
  void Post(std::function<void()> action);

  // Runs, in posting order, the actions that were queued when the drain began. Actions they post run in the
  // next drain, so an action that re-posts itself cannot hold the frame forever. An action that throws is
  // logged and the drain goes on with the rest. Returns the number of actions run. Main thread only.
  std::size_t Drain();

  // Whether a drain now would find any action (without taking the lock).
  bool HasQueued() const { return _queued.load(std::memory_order_acquire); }
  std::size_t Count() const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _actions;
  // Whether `_actions` holds any, set and cleared under the lock: a drain with nothing queued, most frames,
  // reads this and takes no lock.
  std::atomic<bool> _queued{false};
  std::vector<std::function<void()>> _batch;  // the drain's actions; main thread only
  bool _draining = false;
};

}  // namespace tilvane::async
