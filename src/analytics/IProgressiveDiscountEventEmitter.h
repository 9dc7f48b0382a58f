// What one analytics service is told of the progressive discount, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class IProgressiveDiscountEventEmitter {
 public:
  virtual ~IProgressiveDiscountEventEmitter() = default;
  virtual void OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) = 0;
  virtual void OnStart(int discountPercentage, int segmentNumber) = 0;
  virtual void OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) = 0;
};

}  // namespace tilvane::analytics
