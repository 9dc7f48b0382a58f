// What one analytics service is told of the squid game, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class ISquidGameEventEmitter {
 public:
  virtual ~ISquidGameEventEmitter() = default;
  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void OnSquidGameFinishMissions() {}
  virtual void OnReward(int /*missionId*/) {}
};

}  // namespace tilvane::analytics
