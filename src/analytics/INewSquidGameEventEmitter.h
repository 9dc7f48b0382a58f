// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class INewSquidGameEventEmitter {
 public:
  virtual ~INewSquidGameEventEmitter() = default;
  // The league became active, finished, or a mission was completed (its catalogue index, and the player's
  // league by its name as the activity type).
  virtual void OnStart() {}
  virtual void OnFinish() {}
  virtual void OnReward(int missionId, const std::string& activityType) {
    (void)missionId;
    (void)activityType;
  }
};

}  // namespace tilvane::analytics
