/*
 * The view of a single lamp: it is placed, skinned and sorted from outside, and HitLamp then sends
 * it to the goal. HitLamp stores the callback, aims the bone, starts the clip and leaves a timer
 * of the clip's length to end in OnHitComplete.
 */
#include "board_view/LampController.h"

#include <utility>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void LampController::Inject(di::Injector& in) { in.Arg(_data)(_coroutineHandler).Optional(_targetManager); }

engine::Vector3 LampController::Position() const { return transform().Position(); }

void LampController::Setup(engine::Vector3 position) { transform().SetPosition(position); }

void LampController::SetSkin(const std::string& skin) {
  if (skeletonAnimation) skeletonAnimation->SetSkin(skin);
}

void LampController::SetSortingOrder(std::int32_t offset) {
  // Adds to the present order, so calls pile up: from 0, an offset of 3 given twice makes 6.
  if (skeletonAnimation) skeletonAnimation->sortingOrder += offset;
}

void LampController::SetParent(engine::Transform* parent) {
  transform().SetParent(parent, true);
}

void LampController::HitLamp(std::function<void()> onComplete) {
  // A callback still waiting from an earlier hit is replaced and will not run.
  _onHitComplete = std::move(onComplete);
  // The flight aims its target bone at the lamp goal's icon; without a lamp goal it keeps the authored path.
  board::TargetTracker* goal = _targetManager ? _targetManager->GetTargetTracker(board::TargetItem::Lamp) : nullptr;
  board::ITargetCounter* icon = goal ? goal->GetTargetPresentationController() : nullptr;
  if (icon && targetBone) targetBone->SetPosition(icon->TargetWorldPosition());
  // Stays 0 without a skeleton, so the hit then ends after no delay instead of never.
  float length = 0.0f;
  if (skeletonAnimation) {
    skeletonAnimation->sortingLayerName = OverUiSortingLayer;
    skeletonAnimation->GetAnimationState().SetAnimation(0, "to_target_1", false);
    skeletonAnimation->GetAnimationState().AddEmptyAnimation(0, 0.0f, 0.0f);
    length = skeletonAnimation->GetAnimationDuration("to_target_1");
  }
  // The flight ends on the board's clock, so the goal is told even when the animation is cut short.
  if (!_coroutineHandler) return OnHitComplete();
  // The lamp may be destroyed during the wait; the reference is tested so that the timer does not
  // call into a dead object.
  _coroutineHandler->ActionAfterDelay(length, [self = engine::Ref<LampController>(this)] {
    if (self) self->OnHitComplete();
  });
}

void LampController::OnHitComplete() {
  gameObject().SetActive(false);
  // The member is emptied before the call, so a second arrival here, even from inside the
  // callback, does not run it again.
  if (_onHitComplete) std::exchange(_onHitComplete, {})();
}

}  // namespace tilvane::board_view
