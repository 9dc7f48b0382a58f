/*
 * Plays the hat's burst as two delayed steps: PlayExplosionAnimation starts the skeleton, and
 * after the animation's length OnExplosionComplete spawns the particles and schedules the object's
 * destruction.
 */
#include "board_view/MagicHatEffectController.h"

#include "app/services/CoroutineHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void MagicHatEffectController::Inject(di::Injector& in) { in(_coroutineHandler); }

void MagicHatEffectController::PlayExplosionAnimation(engine::Vector3 position) {
  transform().SetPosition(position);
  // Without a skeleton the length is 0, so the burst still comes, just with no animation to wait
  // for.
  const float length = skeletonAnimation ? skeletonAnimation->GetAnimationDuration("explosion_double") : 0.0f;
  if (skeletonAnimation) skeletonAnimation->GetAnimationState().SetAnimation(0, "explosion_double", false);
  // The burst follows the animation on the board's clock, so it comes even when the animation is cut short.
  _coroutineHandler->ActionAfterDelay(length, [self = engine::Ref<MagicHatEffectController>(this)] {
    if (self) self->OnExplosionComplete();
  });
}

void MagicHatEffectController::OnExplosionComplete() {
  // Lets the burst happen once per view, so particles are not doubled and one destruction is
  // scheduled.
  if (_exploded) return;
  _exploded = true;
  if (!explosionEffectParticle.empty()) {
    // The particles are made children of this view, so destroying it removes them too.
    if (engine::GameObject* particles = engine::Resources::TryInstantiate(explosionEffectParticle, &transform()))
      particles->transform().SetPosition(transform().Position());
  }
  _coroutineHandler->ActionAfterDelay(explosionEffectDestroyDelay, [self = engine::Ref<MagicHatEffectController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
