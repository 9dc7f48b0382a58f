// One live event as the map sees it: set up again on every map visit.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::live_events {

class LiveEvent {
 public:
  virtual ~LiveEvent() = default;
  virtual void Initialize() {}
};

}  // namespace tilvane::live_events
