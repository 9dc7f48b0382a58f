// A rainbow's strike on every piece of one colour. Its shape arrives with its feature; until then the piece
// only clears its own cell.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class ExplosionActivationSystem;

class RainbowExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
};

}  // namespace tilvane::board
