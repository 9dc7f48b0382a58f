/*
 * Awake places the view, finds the goal's tracker and adds one pending apple to its counter; Start
 * plays the flight, and OnAnimationComplete takes the pending apple back and destroys the object.
 * The tracker found in Awake decides what the later steps do, and the increase there must be
 * matched by one decrease.
 */
#include "board_view/AppleBasketTargetController.h"

#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/presentation/SpineAnimationNames.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void AppleBasketTargetController::Inject(di::Injector& in) { in.Arg(_initialPosition)(_targetManager); }

void AppleBasketTargetController::Awake() {
  const float r = core::Random::Value();
  transform().SetPosition({_initialPosition.x + r, _initialPosition.y + r, _initialPosition.z + r});
  // A null manager and a level without this goal give the same null tracker, handled once below.
  targetTracker = _targetManager ? _targetManager->GetTargetTracker(board::TargetItem::AppleBasket) : nullptr;
  if (!targetTracker) {
    engine::Destroy(gameObject());
    return;
  }
  if (board::ITargetCounter* goalIcon = targetTracker->GetTargetPresentationController()) {
    goalIcon->IncreasePendingGatherings();
    if (targetBone) targetBone->SetPosition(goalIcon->TargetWorldPosition());
  }
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
}

void AppleBasketTargetController::Start() {
  // Without a tracker Awake has already requested destruction and added nothing pending.
  if (!targetTracker) return;
  if (!skeletonAnimation) {
    // Nothing to fly: the apple arrives at once, so the counter never keeps it pending.
    OnAnimationComplete();
    return;
  }
  anim::AnimationState& state = skeletonAnimation->GetAnimationState();
  state.SetAnimation(0, board::SpineAnimationNames::ToTarget, false);
  // The Ref is tested in the callback, so a completion that outlives the view is ignored.
  state.Complete += [self = engine::Ref<AppleBasketTargetController>(this)](anim::TrackEntry&) {
    if (self) self->OnAnimationComplete();
  };
}

void AppleBasketTargetController::OnAnimationComplete() {
  // Keeps a repeated completion from decreasing the counter twice.
  if (_arrived) return;
  _arrived = true;
  if (targetTracker)
    if (board::ITargetCounter* goalIcon = targetTracker->GetTargetPresentationController())
      goalIcon->DecreasePendingGatherings();
  engine::Destroy(gameObject());
}

}  // namespace tilvane::board_view
