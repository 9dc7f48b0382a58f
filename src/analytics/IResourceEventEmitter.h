// What the analytics services are told of resources: a purchase that failed for lack of coins (or a task for
// lack of stars), gems spent on extra moves, the rewards of a story day's box.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::analytics {

class IResourceEventEmitter {
 public:
  virtual ~IResourceEventEmitter() = default;
  virtual void InventoryFailed(const std::string& origin, int missingCoins, int count) = 0;
  virtual void SinkGemForExtraMove(int /*price*/) {}
  // Resources that went out or came in; only the family sends these, after the operation they belong to.
  virtual void Sink(app::ResourceType /*resourceType*/, int /*amount*/) {}
  virtual void Source(app::ResourceType /*resourceType*/, int /*amount*/) {}
  // A box of story day `dayNumber`, tied to task `boxTaskNumber`, was opened and gave `rewardItems`.
  virtual void SourceResourcesFromDayComplete(int /*dayNumber*/, int /*boxTaskNumber*/,
                                              const std::vector<app::ShopItem>& /*rewardItems*/) {}
};

}  // namespace tilvane::analytics
