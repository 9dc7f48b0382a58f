// How a gift box is placed and behaves: where it starts and flies to when opened, its scales, whether it is
// already open or answers a tap with a bubble of its rewards (shown downward, and mirrored), and its skin
// (empty: the default).
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

struct RewardBoxData {
  engine::Vector3 startPosition;
  engine::Vector3 targetPosition;
  engine::Vector3 staticItemScale;
  engine::Transform* parent = nullptr;
  float closedScale = 1.0f;
  float openedScale = 1.0f;
  float itemBadgeScale = 1.0f;
  bool isOpened = false;
  std::string skin;
  bool hideBadge = false;
  bool isClickable = false;
  bool showRewardsBubbleDownward = false;
  bool flipRewardsXWise = false;
  std::vector<app::ShopItem> rewards;  // listed in the bubble
};

}  // namespace tilvane::ui
