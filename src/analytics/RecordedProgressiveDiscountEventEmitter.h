// An analytics service's events of the progressive discount, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/IProgressiveDiscountEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedProgressiveDiscountEventEmitter : public IProgressiveDiscountEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) override;
  void OnStart(int discountPercentage, int segmentNumber) override;
  void OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) override;
};

}  // namespace tilvane::analytics
