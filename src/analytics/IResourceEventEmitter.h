// What the analytics services are told of resources: a purchase that failed for lack of coins, gems spent on
// extra moves.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

class IResourceEventEmitter {
 public:
  virtual ~IResourceEventEmitter() = default;
  virtual void InventoryFailed(const std::string& origin, int missingCoins, int count) = 0;
  virtual void SinkGemForExtraMove(int /*price*/) {}
};

}  // namespace tilvane::analytics
