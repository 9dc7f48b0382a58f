// The attribution service's second mission league events, sent to the recorder that stands in for the services.
#pragma once
#include <cstdint>
#include <string>

#include "analytics/INewSquidGameEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustNewSquidGameEventEmitter : public INewSquidGameEventEmitter, public ServiceEventSender {
 public:
  AdjustNewSquidGameEventEmitter() : ServiceEventSender("Adjust") {}
  void OnStart() override { Send("newsquidgame_start", {}); }
  void OnFinish() override { Send("newsquidgame_finish", {}); }
  void OnReward(int missionId, const std::string& activityType) override {
    Send("newsquidgame_reward", {{"missionId", std::int64_t{missionId}}, {"activity_type", activityType}});
  }
};

}  // namespace tilvane::analytics
