// One reward leaving an opened gift box: the reward, where its badge appears and settles, under which
// transform, at what scale, and whether only the item shows. The box's graphic fades out when a reward flies
// to a target inside the box's screen. The item's own scale counts only when all three parts are above 0.
#pragma once
#include "app/config/ShopItem.h"
#include "platform/engine/Math.h"
#include "ui/kit/SourceOrigin.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Graphic;
}

namespace tilvane::ui {

struct RewardBoxBadgeData {
  app::ShopItem shopItem;
  engine::Vector3 startPosition;
  engine::Vector3 targetPosition;
  engine::Transform* parent = nullptr;
  gui::Graphic* parentSkeletonGraphic = nullptr;
  float scale = 1.0f;
  bool hideBadge = false;
  SourceOrigin sourceOrigin = SourceOrigin::None;  // carried along; the badge behaves the same for every origin
  engine::Vector3 staticResourceItemScale;
};

}  // namespace tilvane::ui
