// What one analytics service is told of the lucky bet, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class ILuckyBetEventEmitter {
 public:
  virtual ~ILuckyBetEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
  virtual void OnBetRewarded() = 0;
};

}  // namespace tilvane::analytics
