/*
 * Shows a bomb's blast as a one-shot object: Awake moves it to its origin cell, Start switches on
 * one of two particle objects and schedules the object's own destruction.
 */
#include "board_view/BombEffectController.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Slot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void BombEffectController::Inject(di::Injector& in) { in.Arg(_data)(_coroutineHandler); }

void BombEffectController::Awake() {
  if (_data.OriginSlot) transform().SetPosition({_data.OriginSlot->Position.x, _data.OriginSlot->Position.y, 0.0f});
}

void BombEffectController::Start() {
  if (engine::GameObject* particles = _data.IsDoubleExplosion ? doubleExplosionParticles : singleExplosionParticles)
    particles->SetActive(true);
  // The timer holds a Ref, so a blast already destroyed when the delay ends is left alone.
  _coroutineHandler->ActionAfterDelay(duration, [self = engine::Ref<BombEffectController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
