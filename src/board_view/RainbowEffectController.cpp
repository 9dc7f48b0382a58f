/*
 * Drives the glow as a small state machine: `_awaiting` says which finished animation counts, and
 * OnAnimationComplete then either goes on to the main animation or destroys the object. Setup has
 * to come before StartAction, because the playing methods read the stored record. A double
 * combination is ended by a timer instead, and DestroyEffect replaces whatever was awaited with
 * the explosion.
 */
#include "board_view/RainbowEffectController.h"

#include "app/services/CoroutineHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void RainbowEffectController::Inject(di::Injector& in) { in(_coroutineHandler); }

void RainbowEffectController::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
}

void RainbowEffectController::Setup(RainbowEffectData data) {
  _data = std::move(data);
  transform().SetPosition(_data.Position);
  // The swap belongs before StartAction, so that the subscription and the first animation meet the
  // new skeleton.
  if (_data.IsSuperRainbow && skeletonAnimation && !superRainbowBallAnimation.empty()) {
    skeletonAnimation->skeletonDataName = superRainbowBallAnimation;
    skeletonAnimation->Initialize(true);
  }
}

void RainbowEffectController::StartAction() {
  if (skeletonAnimation && !_listening) {
    // The state outlives no view it belongs to, so one subscription per view is enough.
    _listening = true;
    skeletonAnimation->GetAnimationState().Complete += [self = engine::Ref<RainbowEffectController>(this)](
                                                            anim::TrackEntry& entry) {
      if (self) self->OnAnimationComplete(entry);
    };
  }
  if (_data.StartAnimationName.empty() || !skeletonAnimation) {
    PlayMainAnimation();
    return;
  }
  // Set before the animation starts, so its completion finds the state that leads on to the main
  // one.
  _awaiting = Awaiting::StartAnimation;
  skeletonAnimation->GetAnimationState().SetAnimation(0, _data.StartAnimationName, false);
}

void RainbowEffectController::PlayMainAnimation() {
  // A looping animation reports completion at the end of each pass, so for a loop the state stays
  // at Nothing and those reports are ignored.
  _awaiting = Awaiting::Nothing;
  if (skeletonAnimation) skeletonAnimation->GetAnimationState().SetAnimation(0, _data.AnimationName, _data.HasLoopAnimation);
  if (_data.IsDoubleCombination) {
    if (!doubleRainbowEffect.empty())
      if (engine::GameObject* burst = engine::Resources::TryInstantiate(doubleRainbowEffect, &transform()))
        burst->transform().SetPosition(_data.Position);
    // DestroyEffect may have removed the glow before the delay is over, hence the reference.
    _coroutineHandler->ActionAfterDelay(doubleRainbowDestroyDelay, [self = engine::Ref<RainbowEffectController>(this)] {
      if (self) self->DestroySelf();
    });
    return;
  }
  if (!singleRainbowEffect.empty())
    if (engine::GameObject* burst = engine::Resources::TryInstantiate(singleRainbowEffect, &transform()))
      burst->transform().SetPosition(_data.Position);
  if (!_data.HasLoopAnimation) {
    // Without a skeleton there is no animation to wait for.
    if (!skeletonAnimation) DestroySelf();
    else _awaiting = Awaiting::MainAnimation;
  }
}

void RainbowEffectController::DestroyEffect() {
  if (!_data.DestroyOnComplete) return;
  if (!skeletonAnimation) {
    DestroySelf();
    return;
  }
  // From here a late completion of the main animation no longer ends the glow; only the
  // explosion's does.
  _awaiting = Awaiting::Explosion;
  skeletonAnimation->GetAnimationState().SetAnimation(0, "explosion", false);
}

void RainbowEffectController::OnAnimationComplete(const anim::TrackEntry& entry) {
  switch (_awaiting) {
    case Awaiting::StartAnimation:
      // The name is compared so that another animation finishing on this skeleton does not start
      // the main one early.
      if (entry.AnimationName() == _data.StartAnimationName) PlayMainAnimation();
      break;
    case Awaiting::MainAnimation:
      DestroySelf();
      break;
    case Awaiting::Explosion:
      if (entry.AnimationName() == "explosion") DestroySelf();
      break;
    case Awaiting::Nothing:
      break;
  }
}

void RainbowEffectController::DestroySelf() {
  // Cleared first, so a further completion cannot destroy the object a second time.
  _awaiting = Awaiting::Nothing;
  engine::Destroy(gameObject());
}

}  // namespace tilvane::board_view
