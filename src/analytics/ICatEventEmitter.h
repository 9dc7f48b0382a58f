// What one analytics service is told of the cat event, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class ICatEventEmitter {
 public:
  virtual ~ICatEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
  virtual void OnComplete() = 0;
  virtual void OnReward(int rewardIndex) = 0;
};

}  // namespace tilvane::analytics
