// The attribution service's NL events, sent to the recorder that stands in for the services: every call
// carries "liveops_name" and "activity_name" "neighborhoodleague" and the tournament id as "activity_type".
#pragma once
#include <cstdint>
#include <string>

#include "analytics/INLEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustNLEventEmitter : public INLEventEmitter, public ServiceEventSender {
 public:
  AdjustNLEventEmitter() : ServiceEventSender("Adjust") {}
  void OnStart(const std::string& id) override { Send("neighborhoodleague_start", Common(id)); }
  void OnFinish(const std::string& id, int rank) override {
    Parameters p = Common(id);
    p.emplace_back("activity_step", std::int64_t{rank});
    Send("neighborhoodleague_finish", std::move(p));
  }
  void OnReward(const std::string& id, int hoursSinceStart, int mainLevel) override {
    Parameters p = Common(id);
    p.emplace_back("item_type", std::string("reward"));
    p.emplace_back("item_lvl", std::int64_t{hoursSinceStart});
    p.emplace_back("item_name", std::to_string(mainLevel));
    Send("neighborhoodleague_reward", std::move(p));
  }
  void OnChangeLevel(const std::string& id, int usedShuffles) override {
    Parameters p = Common(id);
    p.emplace_back("item_type", std::string("shuffle_button"));
    p.emplace_back("item_lvl", std::int64_t{usedShuffles});
    p.emplace_back("item_name", std::to_string(usedShuffles));
    Send("neighborhoodleague_change_level", std::move(p));
  }

 private:
  static Parameters Common(const std::string& id) {
    return {{"liveops_name", std::string("neighborhoodleague")},
            {"activity_name", std::string("neighborhoodleague")},
            {"activity_type", id}};
  }
};

}  // namespace tilvane::analytics
