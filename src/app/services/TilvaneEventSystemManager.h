// A small in-process publish-and-subscribe channel for game events that unrelated features care about.
// Listeners stay registered for the life of the process; delivery is synchronous, in registration order.
#pragma once
#include <vector>

#include "app/services/TilvaneGameEvents.h"

namespace tilvane::app {

class TilvaneEventSystemManager {
 public:
  // The same listener may be registered twice and then receives every event twice.
  void RegisterListener(ITilvaneEventListener* listener);
  // A listener's failure reaches the publisher; the listeners after it miss the event. A listener that
  // registers another while an event is delivered does not disturb the delivery: the new one hears from the
  // next event on.
  void FireEvent(const ITilvaneGameEvent& gameEvent);
  void FireEvent(const ITilvaneGameEvent* gameEvent);

  std::size_t ListenerCount() const { return _gameEventListeners.size(); }

 private:
  std::vector<ITilvaneEventListener*> _gameEventListeners;
};

}  // namespace tilvane::app
