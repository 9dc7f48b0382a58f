// One reward leaving an opened gift box: the reward, where its badge appears and settles, under which
// transform, at what scale, and whether only the item shows. The item's own scale counts only when all
// three parts are above 0.
#pragma once
#include "app/config/ShopItem.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

struct RewardBoxBadgeData {
  app::ShopItem shopItem;
  engine::Vector3 startPosition;
  engine::Vector3 targetPosition;
  engine::Transform* parent = nullptr;
  float scale = 1.0f;
  bool hideBadge = false;
  engine::Vector3 staticResourceItemScale;
};

}  // namespace tilvane::ui
