/*
 * Passes a cell to the optional marker factory and returns what it gives, so callers must be ready
 * for null.
 */
#include "board_view/ParticleManager.h"

#include "platform/di/Injector.h"

namespace tilvane::board_view {

void ParticleManager::Inject(di::Injector& in) { in.Optional(_rocketTargetParticleFactory); }

RocketTargetParticleController* ParticleManager::PlayRocketTargetParticle(board::Int2 coord) {
  return _rocketTargetParticleFactory != nullptr ? _rocketTargetParticleFactory->Create(coord) : nullptr;
}

}  // namespace tilvane::board_view
