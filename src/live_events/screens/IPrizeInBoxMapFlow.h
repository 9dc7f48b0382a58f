// What the prize in box's map button asks of the map scene: the game popup through the map's queue. Without
// it the button still shows itself and drops the tap. Main thread only.
#pragma once

namespace tilvane::live_events {

class IPrizeInBoxMapFlow {
 public:
  virtual ~IPrizeInBoxMapFlow() = default;
  virtual void ShowPrizeInBoxPopup() = 0;
};

}  // namespace tilvane::live_events
