/*
 * Moves the ray with a tween and removes it with a delayed call; both hold a reference to the
 * component, so either may outlast it. The start position and the target slot come from the
 * injected record, so Inject must run before Awake, which places the ray.
 */
#include "board_view/RainbowTargetController.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::board_view {

void RainbowTargetController::Inject(di::Injector& in) { in.Arg(_data)(_coroutineHandler)(_parameters); }

void RainbowTargetController::Awake() { transform().SetPosition(_data.Position); }

// Ends the flight with the view, so the tween does not go on moving a transform that is gone.
void RainbowTargetController::OnDestroy() { _attack.Kill(); }

void RainbowTargetController::AttackTarget(std::function<void()> callback) {
  if (rayEffect) rayEffect->SetActive(true);
  const engine::Vector2 cell = _data.Slot ? _data.Slot->Position : engine::Vector2{};
  const board::AnimationConfig& attack = _parameters->rainbowTargetAttackAnimation;
  _attack = gui::DOMove(transform(), {cell.x, cell.y, 0.0f}, attack.Duration)
                .OnComplete([self = engine::Ref<RainbowTargetController>(this), callback = std::move(callback)] {
                  // The callback runs first and may lead to this ray's destruction, so the
                  // reference is tested only afterwards, before the idle glow is touched.
                  if (callback) callback();
                  if (self && self->targetIdleEffect) self->targetIdleEffect->SetActive(true);
                });
  // An unset easing leaves the tween with its default curve.
  if (attack.Easing != board::Ease::Unset) _attack.SetEase(attack.Easing);
}

void RainbowTargetController::TargetExplosion(std::function<void()> callback) {
  if (targetIdleParticleSystem) targetIdleParticleSystem->Stop(true);
  if (targetExplosionEffect) targetExplosionEffect->SetActive(true);
  // The callback does not depend on the ray still being there, and it runs before the object is
  // destroyed.
  _coroutineHandler->ActionAfterDelay(
      _parameters->rainbowTargetEffectDestroyDelay,
      [self = engine::Ref<RainbowTargetController>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (self) engine::Destroy(self->gameObject());
      });
}

}  // namespace tilvane::board_view
