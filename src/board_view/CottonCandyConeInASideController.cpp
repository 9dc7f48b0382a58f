/*
 * Supplies the cone's part of the shared roll: its timing, the drawing for its direction and its
 * animation names. ShowDrawing keeps its choice in the inherited _skeletonAnimation, and the
 * inherited _isVertical picks the rolling animation.
 */
#include "board_view/CottonCandyConeInASideController.h"

#include <stdexcept>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

// The values fill Timing by position, so their order here matters: move offset, duration, initial
// delay.
RollInASideController::Timing CottonCandyConeInASideController::RollTiming(
    const app::Match3PresentationParameters& parameters) const {
  return {parameters.cottonCandyConeMoveOffset, parameters.cottonCandyConeAnimationDuration,
          parameters.cottonCandyConeInitialDelay};
}

void CottonCandyConeInASideController::ShowDrawing() {
  switch (_direction) {
    case board::Side::Right: _skeletonAnimation = rightSkeletonAnimation; break;
    case board::Side::Top: _skeletonAnimation = topSkeletonAnimation; break;
    case board::Side::Left: _skeletonAnimation = leftSkeletonAnimation; break;
    case board::Side::Bottom: _skeletonAnimation = bottomSkeletonAnimation; break;
    default:
      throw std::out_of_range("_direction: a cone rolls along a straight side, not side " +
                              std::to_string(static_cast<int>(_direction)));
  }
  // Rolling Left switches the left drawing on and the other three off. Drawings the template left
  // unset are skipped; if the chosen one is unset, the others are still hidden.
  for (anim::SkeletonAnimation* drawing :
       {topSkeletonAnimation, rightSkeletonAnimation, bottomSkeletonAnimation, leftSkeletonAnimation})
    if (drawing) drawing->gameObject().SetActive(drawing == _skeletonAnimation);
}

void CottonCandyConeInASideController::PlayRolling(anim::SkeletonAnimation& drawing) {
  drawing.GetAnimationState().SetAnimation(0, _isVertical ? VerticalAnimation : HorizontalAnimation, false);
}

}  // namespace tilvane::board_view
