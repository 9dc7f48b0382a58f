/*
 * Collects actions under a lock and runs them from Update after releasing it, so an action may
 * queue another without deadlock.
 */
#include "level_scene/Dispatcher.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tilvane::level {

void Dispatcher::RunOnMainThread(std::function<void()> action) {
  std::lock_guard guard(_lock);
  _backlog.push_back(std::move(action));
  _queued = true;
}

void Dispatcher::Update() {
  {
    std::lock_guard guard(_lock);
    if (!_queued) return;
    std::swap(_backlog, _actions);
    _queued = false;
  }
  // One broken action is logged and the others still run.
  for (auto& action : _actions) {
    try {
      action();
    } catch (const std::exception& error) {
      core::Log::Error(std::string("[Dispatcher] an action failed: ") + error.what());
    }
  }
  // The emptied list becomes the next backlog at the following swap; left filled, it would run its
  // actions again.
  _actions.clear();
}

}  // namespace tilvane::level
