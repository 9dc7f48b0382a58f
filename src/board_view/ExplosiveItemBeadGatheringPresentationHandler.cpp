/*
 * Starts a move, and in some cases a shrink, on a bead's view through the static tweens of
 * EntityTransformController. Completion hangs on the move alone, which reports directly or through
 * the coroutine handler.
 */
#include "board_view/ExplosiveItemBeadGatheringPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitRecords.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board_view/EntityTransformController.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ExplosiveItemBeadGatheringPresentationHandler::Inject(di::Injector& in) {
  in(_animationsConfig)(_coroutineHandler);
}

void ExplosiveItemBeadGatheringPresentationHandler::HandleItemMovement(
    const board::ItemDestructionData& itemDestructionData, board::Action onComplete, bool hasTargetGatheringAnimation) {
  const board::AnimationConfig& animation = _animationsConfig->itemsMoveToKeyNodeAnimation;
  engine::Transform* view = EntityTransformController::ViewTransformOf(itemDestructionData.Item->GetEntityFacade());
  board::Slot* destination = itemDestructionData.DestinationSlot;
  // A missing destination slot is treated like a missing view: the caller is still answered, so it
  // does not wait for a flight that never starts.
  if (!view || !destination) {
    if (onComplete) onComplete();
    return;
  }
  if (!hasTargetGatheringAnimation) {
    // Changes go to a copy, because the record is shared settings. Delay is cleared since a delay
    // argument of 0 would fall back to it.
    board::AnimationConfig shrink = animation;
    shrink.Easing = board::Ease::InExpo;
    shrink.Delay = 0.0f;
    EntityTransformController::ScaleTransform(*view, engine::Vector3::Zero(), shrink, {}, 0.0f);
  }
  board::AnimationConfig move = animation;
  move.Delay = 0.0f;
  const engine::Vector3 target{destination->Position.x, destination->Position.y, 0.0f};
  EntityTransformController::MoveTransform(
      *view, target, move,
      [this, hasTargetGatheringAnimation, delay = animation.Delay, onComplete = std::move(onComplete)] {
        if (hasTargetGatheringAnimation) {
          if (onComplete) onComplete();
          return;
        }
        _coroutineHandler->ActionAfterDelay(delay, onComplete);
      },
      0.0f, true);
}

}  // namespace tilvane::board_view
