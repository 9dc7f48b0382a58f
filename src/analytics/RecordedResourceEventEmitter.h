// An analytics service's resource events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedResourceEventEmitter : public IResourceEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void InventoryFailed(const std::string& origin, int missingCoins, int count) override;
  // One event per reward item, each a resource source "day_complete".
  void SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                      const std::vector<app::ShopItem>& rewardItems) override;
};

}  // namespace tilvane::analytics
