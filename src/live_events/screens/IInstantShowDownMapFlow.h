// What the instant showdown's map button asks of the map scene: its popup through the map's queue and the
// heads-up display's queue of shows that run together once the map is idle. The map scene implements it;
// without it the button still shows itself and drops its requests. Main thread only.
#pragma once
#include <functional>

namespace tilvane::live_events {

class IInstantShowDownMapFlow {
 public:
  virtual ~IInstantShowDownMapFlow() = default;
  virtual void ShowMainPopup() = 0;
  // `job` runs once the map is idle, beside the other such shows; it reports its end with JobDone.
  virtual void RegisterNonConsecutiveJob(std::function<void()> job) = 0;
  virtual void JobDone() = 0;
};

}  // namespace tilvane::live_events
