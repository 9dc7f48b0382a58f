// What a pass's map button asks of the map: opening the pass's proper popup for a tap (the pass's meta
// manager decides which), and running the button's points animation once the map is idle, as a
// non-consecutive job that reports itself done. The map binds it; without a binding a tap does nothing and
// the points are shown at once.
#pragma once
#include <functional>

#include "live_events/framework/LiveEventType.h"

namespace tilvane::live_events {

class IPassButtonHost {
 public:
  virtual ~IPassButtonHost() = default;
  virtual void OpenProperPopup(LiveEventType pass) = 0;
  virtual void RegisterNonConsecutiveJob(std::function<void()> job) = 0;
  virtual void ReportNonConsecutiveJobDone() = 0;
};

}  // namespace tilvane::live_events
