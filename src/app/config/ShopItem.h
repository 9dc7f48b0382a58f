// The unit of every price, reward, chest content and pack content. For the time-limited kinds the count is
// a number of minutes.
#pragma once
#include "app/config/ResourceType.h"

namespace tilvane::app {

struct ShopItem {
  app::ResourceType ResourceType = app::ResourceType::None;
  int Count = 0;

  bool operator==(const ShopItem&) const = default;
};

}  // namespace tilvane::app
