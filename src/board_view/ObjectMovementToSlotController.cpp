/*
 * Plays one authored flight and removes its view when a timer runs out. Injection must come first,
 * since Awake places the view and the bone from the flight data and Start takes its timing from
 * it. The timer, not the animation, decides when the callback runs.
 */
#include "board_view/ObjectMovementToSlotController.h"

#include "app/services/CoroutineHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ObjectMovementToSlotController::Inject(di::Injector& in) { in.Arg(_data)(_coroutineHandler); }

anim::SkeletonAnimation* ObjectMovementToSlotController::GetSkeletonAnimation() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  return skeletonAnimation;
}

void ObjectMovementToSlotController::Awake() {
  transform().SetPosition(_data.initialPosition);
  if (targetBone) targetBone->SetPosition(_data.targetPosition);
}

void ObjectMovementToSlotController::Start() {
  anim::SkeletonAnimation* skeleton = GetSkeletonAnimation();
  const float length = skeleton ? skeleton->GetAnimationDuration(_data.animName) : 0.0f;
  // A negative duration means the animation's own length; without a skeleton that is 0, so the
  // flight ends after a zero delay.
  if (_data.duration < 0.0f) _data.duration = length;
  // The flight ends on the board's clock even when the animation is cut short.
  _coroutineHandler->ActionAfterDelay(_data.duration, [self = engine::Ref<ObjectMovementToSlotController>(this),
                                                       onComplete = _data.onComplete] {
    // The callback is the timer's own copy, so it runs even if the view has gone; only the
    // destruction needs the view.
    if (onComplete) onComplete();
    if (self) engine::Destroy(self->gameObject());
  });
  if (!skeleton) return;
  if (!_data.skin.empty()) skeleton->SetSkin(_data.skin);
  skeleton->GetAnimationState().SetAnimation(0, _data.animName, false);
  // A 1.2 s animation with a duration of 0.8 s plays at 1.5 times speed. A zero on either side
  // leaves the speed alone.
  if (_data.duration > 0.0f && length > 0.0f) skeleton->timeScale = length / _data.duration;
}

}  // namespace tilvane::board_view
