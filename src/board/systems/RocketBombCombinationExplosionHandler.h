// A rocket and a bomb: the pieces are released and hit first, then three horizontal rockets (the cell, above, below) and later three vertical ones (the cell, right, left): a three-wide cross. A missing neighbour fires nothing.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {

class ExplosionActivationSystem;

class RocketBombCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
};

}  // namespace tilvane::board
