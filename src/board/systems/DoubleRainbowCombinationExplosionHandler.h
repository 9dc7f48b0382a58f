// Two rainbows: every free cell of the region is hit, in waves from the combination cell, after the initial
// delay. The pair is released once that delay has run.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::app {
class CoroutineHandler;
class CoreSfxManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

struct AnimationsConfig;
class ExplosionActivationSystem;
class SlotContainer;

class DoubleRainbowCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  SlotContainer* _slotContainer = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  const AnimationsConfig* _animationsConfig = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board
