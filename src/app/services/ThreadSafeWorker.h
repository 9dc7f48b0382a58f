// A process-wide queue of actions guarded by a lock; an active worker component runs at most one of them
// per frame, inside the lock.
#pragma once
#include <cstddef>
#include <functional>

#include "platform/engine/Component.h"

namespace tilvane::app {

class ThreadSafeWorker : public engine::Component {
 public:
  // From any thread. An empty action is refused with std::invalid_argument.
  static void RegisterAction(std::function<void()> action);
  static std::size_t PendingCount();
  // Drops the queued actions (between tests, on restart).
  static void ClearQueue();

  void Update() override;
};

}  // namespace tilvane::app
