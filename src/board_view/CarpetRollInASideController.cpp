/*
 * Supplies the carpet-specific steps of a rolling view: its timing, which of two drawings is
 * shown, how it is mirrored and how the rolling starts. The steps read the direction and
 * orientation held by the base class and hand the chosen drawing back to it.
 */
#include "board_view/CarpetRollInASideController.h"

#include <stdexcept>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

engine::Vector3 CarpetRollInASideController::ScaleFor(board::Side side) {
  switch (side) {
    case board::Side::Right:
    case board::Side::Top:
      return {1.0f, 1.0f, 1.0f};
    case board::Side::Left:
      return {-1.0f, 1.0f, 1.0f};
    case board::Side::Bottom:
      return {1.0f, -1.0f, 1.0f};
    // Any other side is rejected with an exception, so a caller must pass a straight side.
    default:
      throw std::out_of_range("direction: a carpet roll unrolls along a straight side, not side " +
                              std::to_string(static_cast<int>(side)));
  }
}

RollInASideController::Timing CarpetRollInASideController::RollTiming(
    const app::Match3PresentationParameters& parameters) const {
  return {static_cast<float>(parameters.carpetRollMoveOffset), parameters.carpetRollAnimationDuration,
          parameters.carpetRollInitialDelay};
}

// Exactly one drawing is meant to be active, so the other is switched off. Either may be unset,
// and then the chosen drawing can be null.
void CarpetRollInASideController::ShowDrawing() {
  _skeletonAnimation = _isVertical ? verticalSkeletonAnimation : horizontalSkeletonAnimation;
  if (verticalSkeletonAnimation) verticalSkeletonAnimation->gameObject().SetActive(_isVertical);
  if (horizontalSkeletonAnimation) horizontalSkeletonAnimation->gameObject().SetActive(!_isVertical);
}

void CarpetRollInASideController::Orient() { transform().SetLocalScale(ScaleFor(_direction)); }

void CarpetRollInASideController::PlayRolling(anim::SkeletonAnimation& drawing) {
  anim::AnimationState& state = drawing.GetAnimationState();
  // The start replaces whatever is on track 0 and the loop is queued behind it. The loop repeats
  // until something else takes the track; the end animation is not queued here, only named for the
  // base class.
  state.SetAnimation(0, StartAnimation, false);
  state.AddAnimation(0, LoopAnimation, true, 0.0f);
}

}  // namespace tilvane::board_view
