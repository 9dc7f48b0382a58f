// What the small events' map views ask of the map: a job that waits until the map is idle in its default
// state (one at a time), and the report that it has ended. Bound by the map scene.
#pragma once
#include <functional>

namespace tilvane::live_events {

class ISmallEventMapFlow {
 public:
  virtual ~ISmallEventMapFlow() = default;
  virtual void RegisterNonConsecutiveJob(std::function<void()> job) = 0;
  virtual void JobDone() = 0;
};

}  // namespace tilvane::live_events
