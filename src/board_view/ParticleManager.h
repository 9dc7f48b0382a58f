// Plays the board's one-shot particle effects on its cells. A rocket's target marker comes from the board's
// pool of markers, stands on the cell and goes back to the pool once it has played.
#pragma once
#include "board/model/data/Int2.h"
#include "board_view/RocketTargetParticleController.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ParticleManager {
 public:
  void Inject(di::Injector& in);

  // The marker shown on the cell; null when the board has no markers to give (no pool bound).
  RocketTargetParticleController* PlayRocketTargetParticle(board::Int2 coord);

 private:
  RocketTargetParticleController::Factory* _rocketTargetParticleFactory = nullptr;
};

}  // namespace tilvane::board_view
