// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

// The medal race's analytics: what happened and the figures its parameters carry.
struct MedalRaceAnalytics {
  int eventNumber = 0;      // the contest's number (the client's last event number)
  int itemLevel = 0;        // "item_lvl": the main level, the reward index, or the restart count
  int totalTickets = 0;     // finish only
  bool isChainDone = false;  // finish only
  int lastRanking = 0;      // finish only
};

class IMedalRaceEventEmitter {
 public:
  virtual ~IMedalRaceEventEmitter() = default;
  virtual void OnStart(const MedalRaceAnalytics& figures) { (void)figures; }
  virtual void OnReward(const MedalRaceAnalytics& figures) { (void)figures; }
  virtual void OnReset(const MedalRaceAnalytics& figures) { (void)figures; }
  virtual void OnFinish(const MedalRaceAnalytics& figures) { (void)figures; }
  virtual void OnComplete(const MedalRaceAnalytics& figures) { (void)figures; }
};

}  // namespace tilvane::analytics
