/*
 * Puts a marker on its cell, plays its particle and returns it to the pool when the particle ends.
 */
#include "board_view/RocketTargetParticleController.h"

#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void RocketTargetParticleController::Inject(di::Injector& in) { in.Optional(_slotContainer); }

void RocketTargetParticleController::OnSpawned(board::Int2 cell, IRocketTargetParticlePool* pool) {
  _cell = cell;
  // Stored before Play, because the finish callback does nothing while the pool is null.
  _pool = pool;
  const board::Slot* slot = _slotContainer != nullptr ? (*_slotContainer)[cell] : nullptr;
  if (slot != nullptr) transform().SetPosition({slot->Position.x, slot->Position.y, 0.0f});
  if (particle != nullptr) particle->Play([this] { OnParticleFinished(); });
}

void RocketTargetParticleController::OnParticleFinished() {
  // A marker released early, or going with its scene, has nothing left to give back.
  if (_pool == nullptr || IsDestroying() || gameObject().IsDestroying()) return;
  // Release clears the pool pointer first, so a second finish for the same use stops at the check
  // above.
  Release();
}

}  // namespace tilvane::board_view
