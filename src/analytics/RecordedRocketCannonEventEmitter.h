// An analytics service's events of the rocket cannon, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/IRocketCannonEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedRocketCannonEventEmitter : public IRocketCannonEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnStart() override;
  void OnFinish() override;
};

}  // namespace tilvane::analytics
