// What one analytics service is told of the missions event, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class IMissionsEventEmitter {
 public:
  virtual ~IMissionsEventEmitter() = default;
  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void OnComplete() {}
  virtual void OnReward(int /*rewardIndex*/) {}
};

}  // namespace tilvane::analytics
