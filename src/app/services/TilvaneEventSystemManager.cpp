#include "app/services/TilvaneEventSystemManager.h"

#include <stdexcept>

namespace tilvane::app {

void TilvaneEventSystemManager::RegisterListener(ITilvaneEventListener* listener) {
  if (listener == nullptr) throw std::invalid_argument("[TilvaneEventSystemManager]: RegisterListener needs a listener");
  _gameEventListeners.push_back(listener);
}

void TilvaneEventSystemManager::FireEvent(const ITilvaneGameEvent& gameEvent) { FireEvent(&gameEvent); }

void TilvaneEventSystemManager::FireEvent(const ITilvaneGameEvent* gameEvent) {
  // By index over the listeners present when delivery began: the list may grow meanwhile.
  const std::size_t count = _gameEventListeners.size();
  for (std::size_t i = 0; i < count; ++i) _gameEventListeners[i]->OnEventReceived(gameEvent);
}

}  // namespace tilvane::app
