// An analytics service's resource events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedResourceEventEmitter : public IResourceEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void InventoryFailed(const std::string& origin, int missingCoins, int count) override;
};

}  // namespace tilvane::analytics
