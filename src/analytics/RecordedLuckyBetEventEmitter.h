// An analytics service's events of the lucky bet, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/ILuckyBetEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedLuckyBetEventEmitter : public ILuckyBetEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnStart() override;
  void OnFinish() override;
  void OnBetRewarded() override;
};

}  // namespace tilvane::analytics
