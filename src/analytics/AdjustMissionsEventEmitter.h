// The attribution service's missions-event events, sent to the recorder that stands in for the services.
#pragma once
#include <cstdint>

#include "analytics/IMissionsEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustMissionsEventEmitter : public IMissionsEventEmitter, public ServiceEventSender {
 public:
  AdjustMissionsEventEmitter() : ServiceEventSender("Adjust") {}
  void OnReward(int rewardIndex) override { Send("missions_reward", {{"rewardIndex", std::int64_t{rewardIndex}}}); }
};

}  // namespace tilvane::analytics
