// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::analytics {

class ISquidGameEventEmitter {
 public:
  virtual ~ISquidGameEventEmitter() = default;
  // The league became active, finished, or a mission was completed (its catalogue index).
  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void OnReward(int missionId) { (void)missionId; }
};

}  // namespace tilvane::analytics
