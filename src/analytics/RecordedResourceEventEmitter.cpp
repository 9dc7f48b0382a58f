/*
 * Records failed inventory checks and the resources gained when a day is completed. The lists are
 * written in place, and the braces around std::int64_t refuse a narrowing conversion at compile
 * time.
 */
#include "analytics/RecordedResourceEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {

void RecordedResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  Send("inventory_failed",
       {{"origin", origin}, {"missingCoins", std::int64_t{missingCoins}}, {"count", std::int64_t{count}}});
}

void RecordedResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                                                  const std::vector<app::ShopItem>& rewardItems) {
  // Three reward items give three events with the same day and task number; an empty list sends
  // nothing.
  for (const app::ShopItem& item : rewardItems)
    Send("resource_source", {{"source", std::string("day_complete")},
                             {"day", std::int64_t{dayNumber}},
                             {"taskNumber", std::int64_t{boxTaskNumber}},
                             {"resourceType", std::int64_t{static_cast<int>(item.ResourceType)}},
                             {"count", std::int64_t{item.Count}}});
}

}  // namespace tilvane::analytics
