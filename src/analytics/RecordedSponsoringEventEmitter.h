// An analytics service's sponsoring events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedSponsoringEventEmitter : public ISponsoringEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) override;
};

}  // namespace tilvane::analytics
