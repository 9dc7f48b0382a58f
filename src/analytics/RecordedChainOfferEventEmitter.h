// An analytics service's events of the chain offer, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/IChainOfferEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedChainOfferEventEmitter : public IChainOfferEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnStart() override;
  void OnFinish() override;
  void OnPurchase(const std::string& sku, int bundleIndex) override;
  void OnMapItemClaimed(const std::string& itemName) override;
};

}  // namespace tilvane::analytics
