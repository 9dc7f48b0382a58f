// Brings work from other threads onto the main thread: an action queued from any thread runs on the next
// frame, in the order queued. Actions queued while a frame's list runs wait for the following frame. A scene
// object; the lock covers only the append and the exchange of the two lists, never the actions themselves.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::level {

class Dispatcher final : public engine::Component {
 public:
  // Safe from any thread.
  void RunOnMainThread(std::function<void()> action);

  // Runs the actions queued before this frame.
  void Update() override;

 private:
  std::mutex _lock;
  bool _queued = false;
  std::vector<std::function<void()>> _backlog;
  std::vector<std::function<void()>> _actions;
};

}  // namespace tilvane::level
