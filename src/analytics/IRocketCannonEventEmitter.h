// What one analytics service is told of the rocket cannon, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class IRocketCannonEventEmitter {
 public:
  virtual ~IRocketCannonEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
};

}  // namespace tilvane::analytics
