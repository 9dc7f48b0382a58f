// What the analytics services are told of resources: a purchase that failed for lack of coins.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class IResourceEventEmitter {
 public:
  virtual ~IResourceEventEmitter() = default;
  virtual void InventoryFailed(const std::string& origin, int missingCoins, int count) = 0;
};

}  // namespace tilvane::analytics
