// An analytics service's advert events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IAdNetworkEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedAdNetworkEventEmitter : public IAdNetworkEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnAdReady(storage::AdZone adZone) override;
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) override;
};

}  // namespace tilvane::analytics
