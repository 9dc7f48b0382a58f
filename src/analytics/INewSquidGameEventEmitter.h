// What one analytics service is told of the new squid game, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class INewSquidGameEventEmitter {
 public:
  virtual ~INewSquidGameEventEmitter() = default;
  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void OnReward(int /*missionId*/, const std::string& /*activityType*/) {}
  virtual void OnSquidGameFinishMissions() {}
};

}  // namespace tilvane::analytics
