// The unit of every price, reward, chest content and pack content. For the time-limited kinds the count is
// a number of minutes.
#pragma once
#include "app/config/ResourceType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct ShopItem {
  app::ResourceType ResourceType = app::ResourceType::None;
  int Count = 0;

  bool operator==(const ShopItem&) const = default;
};

TILVANE_JSON_RECORD(ShopItem) {
  f("ResourceType", r.ResourceType);
  f("Count", r.Count, json::Check::NonNegative);
}

}  // namespace tilvane::app
