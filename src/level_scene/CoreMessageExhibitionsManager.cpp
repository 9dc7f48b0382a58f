/*
 * Each stage request rebuilds a queue whose front is the running message; that message stays in
 * the queue until its own Dispose call removes it and starts the next.
 */
#include "level_scene/CoreMessageExhibitionsManager.h"

#include <algorithm>

#include "platform/di/Injector.h"

namespace tilvane::level {

void CoreMessageExhibitionsManager::Inject(di::Injector& in) { in(_handlers); }

void CoreMessageExhibitionsManager::ShowCoreMessages(CoreMessageStage stage) {
  _queue.clear();
  for (CoreMessageHandler* handler : _handlers)
    if (handler != nullptr && handler->GetStage() == stage && handler->CheckCondition()) _queue.push_back(handler);
  std::stable_sort(_queue.begin(), _queue.end(), [](const CoreMessageHandler* a, const CoreMessageHandler* b) {
    return a->GetPriority() > b->GetPriority();
  });
  // Runs last, with the queue complete, so a message that finishes inside Execute can call Dispose
  // at once.
  if (!_queue.empty()) _queue.front()->Execute();
}

void CoreMessageExhibitionsManager::Dispose() {
  if (_queue.empty()) return;
  _queue.erase(_queue.begin());
  if (!_queue.empty()) _queue.front()->Execute();
}

}  // namespace tilvane::level
