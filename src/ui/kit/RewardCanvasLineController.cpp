/*
 * Creates one view per reward, hangs it in one of two rows, and starts the character's looping
 * cheer on Awake.
 */
#include "ui/kit/RewardCanvasLineController.h"

#include "app/config/BuildConfigs.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::ui {

// The item factory is not optional, and Setup uses it unchecked. Without a build config the
// character cheers the domestic way.
void RewardCanvasLineController::Inject(di::Injector& in) { in(_resourceItemFactory).Optional(_buildConfig); }

void RewardCanvasLineController::Awake() {
  if (character == nullptr) return;
  character->gameObject().SetActive(true);
  const bool foreign = _buildConfig != nullptr && _buildConfig->isForeign;
  character->GetAnimationState().SetAnimation(0, foreign ? "foreign_happy" : "domestic_happy", true);
}

// Eight items put indexes 0 to 5 in the first row and 6 and 7 in the second. Views from an earlier
// call stay, so a second call adds to them.
void RewardCanvasLineController::Setup(const std::vector<app::ShopItem>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    ResourceItemController* view = _resourceItemFactory->Create(items[i].ResourceType, items[i].Count, true);
    engine::Transform* line = static_cast<int>(i) < FirstLineCount ? firstLine : secondLine;
    view->transform().SetParent(line, false);
    view->transform().SetLocalScale({RewardScale, RewardScale, RewardScale});
  }
}

}  // namespace tilvane::ui
