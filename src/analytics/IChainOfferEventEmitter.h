// What one analytics service is told of the chain offer, in slot order. The family emitter passes every event
// to each service bound under this contract, in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class IChainOfferEventEmitter {
 public:
  virtual ~IChainOfferEventEmitter() = default;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
  virtual void OnPurchase(const std::string& sku, int bundleIndex) = 0;
  virtual void OnMapItemClaimed(const std::string& itemName) = 0;
};

}  // namespace tilvane::analytics
