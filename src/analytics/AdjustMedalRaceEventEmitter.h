// The attribution service's medal race events, sent to the recorder that stands in for the services: every
// call carries "liveops_name" and "activity_name" "medalrace" and the contest's number; the finish adds the
// tickets, whether the chain was done and the last place.
#pragma once
#include <cstdint>

#include "analytics/IMedalRaceEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustMedalRaceEventEmitter : public IMedalRaceEventEmitter, public ServiceEventSender {
 public:
  AdjustMedalRaceEventEmitter() : ServiceEventSender("Adjust") {}
  void OnStart(const MedalRaceAnalytics& f) override { Send("medalrace", Common(f, "event_activation", "start")); }
  void OnReward(const MedalRaceAnalytics& f) override { Send("medalrace", Common(f, "event_action", "reward")); }
  void OnReset(const MedalRaceAnalytics& f) override { Send("medalrace", Common(f, "event_action", "reset")); }
  void OnComplete(const MedalRaceAnalytics& f) override { Send("medalrace", Common(f, "event_action", "complete")); }
  void OnFinish(const MedalRaceAnalytics& f) override {
    Parameters p = Common(f, "event_activation", "finish");
    p.emplace_back("item_cost", std::int64_t{f.totalTickets});
    p.emplace_back("activity_type", std::string(f.isChainDone ? "done" : "undone"));
    p.emplace_back("activity_step", std::int64_t{f.lastRanking});
    Send("medalrace", std::move(p));
  }

 private:
  static Parameters Common(const MedalRaceAnalytics& f, const char* itemType, const char* itemName) {
    return {{"liveops_name", std::string("medalrace")},
            {"activity_name", std::string("medalrace")},
            {"event_number", std::int64_t{f.eventNumber}},
            {"item_type", std::string(itemType)},
            {"item_lvl", std::int64_t{f.itemLevel}},
            {"item_name", std::string(itemName)}};
  }
};

}  // namespace tilvane::analytics
