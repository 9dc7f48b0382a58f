// What one analytics service is told of the league tournament event, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class INLEventEmitter {
 public:
  virtual ~INLEventEmitter() = default;
  virtual void OnNLStart() = 0;
  virtual void OnNLFinish(int ranking) = 0;
  virtual void OnNLReward() = 0;
  virtual void OnNLChangeLevel(int numberOfUsage) = 0;
};

}  // namespace tilvane::analytics
