// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::analytics {

class IMissionsEventEmitter {
 public:
  virtual ~IMissionsEventEmitter() = default;
  // A step's reward was claimed; steps counted from 1.
  virtual void OnReward(int rewardIndex) { (void)rewardIndex; }
};

}  // namespace tilvane::analytics
