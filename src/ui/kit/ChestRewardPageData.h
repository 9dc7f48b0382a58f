// What the team chest's reward canvas shows: the rewards (may be empty), the closed and opened chest's
// pictures (either may be empty: the template's own then), and what runs when the canvas goes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::ui {

struct ChestRewardPageData {
  std::function<void()> onDestroy;
  std::vector<app::ShopItem> rewards;
  std::string closedChestImage;
  std::string openedChestImage;
};

}  // namespace tilvane::ui
