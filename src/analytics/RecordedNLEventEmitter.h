// An analytics service's events of the league tournament event, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/INLEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedNLEventEmitter : public INLEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnNLStart() override;
  void OnNLFinish(int ranking) override;
  void OnNLReward() override;
  void OnNLChangeLevel(int numberOfUsage) override;
};

}  // namespace tilvane::analytics
