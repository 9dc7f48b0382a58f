// Application-wide list of the second-generation live events. Each event registers itself when it is
// made and leaves when it goes; the map's screens and the popups ask for them here. The events are not
// owned. Main thread only.
#pragma once
#include <algorithm>
#include <vector>

#include "live_events/framework/LiveEvent.h"

namespace tilvane::live_events {

class LiveEventCenter {
 public:
  void Register(LiveEvent* liveEvent) {
    if (liveEvent && std::find(_liveEvents.begin(), _liveEvents.end(), liveEvent) == _liveEvents.end())
      _liveEvents.push_back(liveEvent);
  }
  void Unregister(LiveEvent* liveEvent) { std::erase(_liveEvents, liveEvent); }

  const std::vector<LiveEvent*>& GetLiveEvents() const { return _liveEvents; }
  // The event of that kind, or none.
  LiveEvent* GetLiveEvent(LiveEventType type) const {
    for (LiveEvent* liveEvent : _liveEvents)
      if (liveEvent->GetEventType() == type) return liveEvent;
    return nullptr;
  }

 private:
  std::vector<LiveEvent*> _liveEvents;
};

}  // namespace tilvane::live_events
