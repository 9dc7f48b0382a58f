/*
 * Turns each side into a track and animation and starts it on the skeleton, looked up when first
 * needed.
 */
#include "board_view/BalloonController.h"

#include "board/model/entities/BalloonStrategy.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void BalloonController::SetupLines(std::span<const board::Side> sides) {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  for (board::Side side : sides) {
    // Asked for even without a skeleton, so an unsupported side throws in that case too.
    const board::BalloonStrategy::Line line = board::BalloonStrategy::LineOf(side);
    if (skeletonAnimation) skeletonAnimation->GetAnimationState().SetAnimation(line.track, line.animation, false);
  }
}

}  // namespace tilvane::board_view
