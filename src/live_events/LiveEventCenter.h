// Application-wide object of the live events.
// Its behaviour arrives with its feature: until then it lists no events.
#pragma once
#include <vector>

namespace tilvane::live_events {

class LiveEvent;

class LiveEventCenter {
 public:
  const std::vector<LiveEvent*>& GetLiveEvents() const { return _liveEvents; }

 private:
  std::vector<LiveEvent*> _liveEvents;
};

}  // namespace tilvane::live_events
