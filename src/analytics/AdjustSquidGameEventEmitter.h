// The attribution service's first mission league events, sent to the recorder that stands in for the services.
#pragma once
#include <cstdint>

#include "analytics/ISquidGameEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustSquidGameEventEmitter : public ISquidGameEventEmitter, public ServiceEventSender {
 public:
  AdjustSquidGameEventEmitter() : ServiceEventSender("Adjust") {}
  void OnStart() override { Send("squidgame_start", {}); }
  void OnFinish() override { Send("squidgame_finish", {}); }
  void OnReward(int missionId) override { Send("squidgame_reward", {{"missionId", std::int64_t{missionId}}}); }
};

}  // namespace tilvane::analytics
