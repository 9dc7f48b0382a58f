// Two rockets: the pieces are released and hit first, then a vertical and a horizontal rocket fire from the combination cell a moment later.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class ExplosionActivationSystem;

class DoubleRocketCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
};

}  // namespace tilvane::board
