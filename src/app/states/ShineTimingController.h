// Staggers shines over groups of interface elements: group 0 first, each next group `shineDuration` −
// `overlapDuration` later, all repeating with one period, so the shine seems to run across the groups.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::app {

class IShineEffect;

class ShineTimingController : public engine::Component {
 public:
  float shineDuration = 1.0f;
  float overlapDuration = 0.0f;
  float extraLoopDelay = 0.0f;

  // The effects must outlive this component or a later call. A new call replaces the pending starts.
  void SetupShineTimings(const std::vector<std::vector<IShineEffect*>>& groups);

  void Update() override;

 private:
  struct PendingPlay {
    IShineEffect* effect;
    float remaining;
  };
  std::vector<PendingPlay> _pending;
};

}  // namespace tilvane::app
