// A paper plane's flight to its target. Its shape arrives with its feature; until then the piece
// only clears its own cell.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class ExplosionActivationSystem;

class PaperPlaneExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
};

}  // namespace tilvane::board
