// An analytics service's events of the medal race, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/IMedalRaceEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedMedalRaceEventEmitter : public IMedalRaceEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnStart() override;
  void OnFinish() override;
  void OnReset() override;
  void OnComplete() override;
  void OnReward(int rewardIndex) override;
};

}  // namespace tilvane::analytics
