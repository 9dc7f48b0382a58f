// An analytics service's events of the cat event, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/ICatEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedCatEventEmitter : public ICatEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnStart() override;
  void OnFinish() override;
  void OnComplete() override;
  void OnReward(int rewardIndex) override;
};

}  // namespace tilvane::analytics
