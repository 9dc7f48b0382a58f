/*
 * Dresses a view in an item's look, waits out its stagger, then plays the flight at its authored
 * speed. Start sets two separate timers, one that begins the animation and one that runs the
 * callback and destroys the view, so completion never depends on an animation event.
 */
#include "board_view/ObjectMovementToTargetController.h"

#include <exception>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/ItemModel.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ObjectMovementToTargetController::Inject(di::Injector& in) { in.Arg(_data)(_coroutineHandler); }

anim::SkeletonAnimation* ObjectMovementToTargetController::Skeleton() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  return skeletonAnimation;
}

void ObjectMovementToTargetController::Awake() {
  transform().SetPosition(_data.initialPosition);
  if (targetBone) targetBone->SetPosition(_data.targetPosition);
}

// Without a model the view keeps its template's look. A skin named by the flight wins over the
// model's own, and when both are empty no skin is set.
void ObjectMovementToTargetController::TakeLook(anim::SkeletonAnimation& skeleton) {
  if (!_data.model) return;
  // A look that cannot be taken is no reason to lose the flight: the view goes on with the one it has.
  try {
    skeleton.ClearState();
    skeleton.skeletonDataName = _data.model->skeletonDataAsset;
    skeleton.Initialize(true);
    if (!_data.skin.empty())
      skeleton.SetSkin(_data.skin);
    else if (!_data.model->skin.empty())
      skeleton.SetSkin(_data.model->skin);
  } catch (const std::exception&) {
  }
}

void ObjectMovementToTargetController::Start() {
  anim::SkeletonAnimation* skeleton = Skeleton();
  const float stagger = static_cast<float>(_data.delayCoefficient) * kStaggerStep;
  float length = 0.0f;
  if (skeleton) {
    TakeLook(*skeleton);
    // The track is emptied so that nothing plays during the stagger.
    skeleton->GetAnimationState().ClearTrack(0);
    skeleton->GetAnimationState().SetEmptyAnimation(0, 0.0f);
    // Measured after the look is taken, because that may have swapped the skeleton data and with
    // it the animation's length.
    length = skeleton->GetAnimationDuration(_data.animName);
    _coroutineHandler->ActionAfterDelay(stagger, [self = engine::Ref<ObjectMovementToTargetController>(this)] {
      if (self && self->Skeleton()) self->Skeleton()->GetAnimationState().SetAnimation(0, self->_data.animName, false);
    });
  }
  // With a delay coefficient of 3 and a 1 s animation, the flight starts at 0.6 s and ends at 1.6
  // s. Without a skeleton only the stagger is waited, and the callback still runs.
  _coroutineHandler->ActionAfterDelay(length + stagger, [self = engine::Ref<ObjectMovementToTargetController>(this),
                                                         onComplete = _data.onComplete] {
    if (onComplete) onComplete();
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
