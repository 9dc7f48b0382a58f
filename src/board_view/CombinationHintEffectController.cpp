/*
 * Frames two cells with a hint: it places itself between them on waking, plays its animation when
 * shown and removes its whole object when destroyed. Injection must come before Awake, which reads
 * the two coordinates and the slot container.
 */
#include "board_view/CombinationHintEffectController.h"

#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void CombinationHintEffectController::Inject(di::Injector& in) { in.Arg(_first).Arg(_second)(_slotContainer); }

void CombinationHintEffectController::Awake() { SetHintPosition(); }

void CombinationHintEffectController::SetHintPosition() {
  // Without a container, or when either slot is missing, the hint keeps its current position.
  const board::Slot* first = _slotContainer ? (*_slotContainer)[_first] : nullptr;
  const board::Slot* second = _slotContainer ? (*_slotContainer)[_second] : nullptr;
  // Slots at (1, 2) and (2, 2) put the frame at their midpoint, (1.5, 2).
  if (first && second)
    transform().SetPosition({(first->Position.x + second->Position.x) / 2.0f,
                             (first->Position.y + second->Position.y) / 2.0f, 0.0f});
  // The frame is drawn for a pair side by side.
  if (_first.y != _second.y) transform().SetRotation(90.0f);
}

void CombinationHintEffectController::Show() {
  // The drawing is looked up only when not already set, and is then kept for later calls.
  if (!animation) animation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  if (animation) animation->GetAnimationState().SetAnimation(0, ShowAnimation, false);
}

void CombinationHintEffectController::Destroy() { engine::Destroy(gameObject()); }

}  // namespace tilvane::board_view
