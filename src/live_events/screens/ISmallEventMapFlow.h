// What the small events' map views ask of the map: a job that waits until the map is idle in its default
// state (one at a time), the report that it has ended, and the new mission's popups through the map's
// popup queue. Bound by the map scene.
#pragma once
#include <functional>

namespace tilvane::live_events {

class ISmallEventMapFlow {
 public:
  virtual ~ISmallEventMapFlow() = default;
  virtual void RegisterNonConsecutiveJob(std::function<void()> job) = 0;
  virtual void JobDone() = 0;
  // The new mission's activation popup when `activation`, else its rewards popup; not automatic.
  virtual void ShowNewMissionPopup(bool activation) { (void)activation; }
  // The activation popup in place of the rewards popup, which waits again behind the popups queued.
  virtual void ShowNewMissionActivationAbove() {}
};

}  // namespace tilvane::live_events
