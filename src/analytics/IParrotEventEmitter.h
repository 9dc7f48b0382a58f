// What one analytics service is told of the parrot event, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class IParrotEventEmitter {
 public:
  virtual ~IParrotEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish(int currentIteration) = 0;
};

}  // namespace tilvane::analytics
