// What one analytics service is told of the medal race, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class IMedalRaceEventEmitter {
 public:
  virtual ~IMedalRaceEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
  virtual void OnReset() = 0;
  virtual void OnComplete() = 0;
  virtual void OnReward(int rewardIndex) = 0;
};

}  // namespace tilvane::analytics
