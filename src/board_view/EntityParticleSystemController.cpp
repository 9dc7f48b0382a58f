/*
 * Plays an entity's hit particle in place, or spawns copies of it that clean themselves up. A copy
 * under the view moves with it and is destroyed when its particles stop; a free copy stays where
 * the view was and is destroyed by a timer. Views without a hit particle are skipped.
 */
#include "board_view/EntityParticleSystemController.h"

#include "board/model/entities/EntityFacade.h"
#include "board_view/EntityViewParts.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void ParticleSystemController::OnParticleSystemStopped() {
  gameObject().SetActive(false);
  // The exchange empties the member before the call, so the callback runs once and may itself set
  // a new one for the next stop.
  if (auto callback = std::exchange(_onFinishCallback, {})) callback();
}

void EntityParticleSystemController::PlayHitParticle(std::function<void()> callback) {
  if (!_hitParticle) return;
  engine::GameObject& particleObject = _hitParticle->gameObject();
  particleObject.SetActive(true);
  if (auto* controller = particleObject.GetComponent<ParticleSystemController>()) {
    controller->SetOnFinishCallback([&particleObject, callback = std::move(callback)] {
      particleObject.SetActive(false);
      if (callback) callback();
    });
  }
  // Asks for the stop notification that reaches ParticleSystemController; the finish callback
  // depends on it.
  _hitParticle->main.stopAction = anim::ParticleSystemStopAction::Callback;
  _hitParticle->Play(true);
}

anim::ParticleSystem* EntityParticleSystemController::HitParticleOf(board::EntityFacade* facade) {
  // The cast also yields null for a null facade, so callers need only test the result.
  auto* parts = dynamic_cast<EntityViewParts*>(facade);
  return parts ? parts->hitParticle : nullptr;
}

anim::ParticleSystem& EntityParticleSystemController::Copy(const anim::ParticleSystem& original,
                                                           engine::Transform* parent) {
  engine::GameObject& object = engine::GameObject::Create(original.gameObject().Name() + "(Clone)", parent);
  auto& copy = object.AddComponent<anim::ParticleSystem>();
  copy.main = original.main;
  // The copy is a one-shot even when the original loops; a looping copy would not stop by itself,
  // and the Destroy stop action would have nothing to act on.
  copy.main.loop = false;
  copy.effectName = original.effectName;
  copy.sprite = original.sprite;
  copy.sortingLayerName = original.sortingLayerName;
  copy.sortingOrder = original.sortingOrder;
  object.transform().SetLocalScale(original.transform().LocalScale());
  return copy;
}

void EntityParticleSystemController::SpawnHitParticleUnder(board::EntityFacade* facade) {
  anim::ParticleSystem* original = HitParticleOf(facade);
  auto* view = dynamic_cast<engine::Component*>(facade);
  if (!original || !view) return;
  anim::ParticleSystem& copy = Copy(*original, &view->transform());
  copy.main.stopAction = anim::ParticleSystemStopAction::Destroy;
  copy.Play(true);
}

void EntityParticleSystemController::SpawnHitParticleAt(board::EntityFacade* facade, float lifetime) {
  anim::ParticleSystem* original = HitParticleOf(facade);
  auto* view = dynamic_cast<engine::Component*>(facade);
  if (!original || !view) return;
  anim::ParticleSystem& copy = Copy(*original, nullptr);
  // Without a parent the copy does not follow the view, so the position is taken once, here.
  copy.transform().SetPosition(view->transform().Position());
  copy.Play(true);
  // The copy may be gone before the delay ends, for instance with its scene; the reference is
  // tested before use instead of keeping a bare pointer.
  engine::Ref<engine::GameObject> object(copy.gameObject());
  tween::DelayedCall(lifetime, [object] {
    if (object) engine::Destroy(*object);
  });
}

}  // namespace tilvane::board_view
