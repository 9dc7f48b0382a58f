// Two bombs: the pieces are released and hit first, then the double bomb shape around the combination cell, each ring one propagation delay later.
#pragma once
#include "board/presentation/BoardViews.h"
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoreSfxManager;
}  // namespace tilvane::app

namespace tilvane::board {

struct AnimationsConfig;
class ExplosionActivationSystem;
class SlotContainer;

class DoubleBombCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  SlotContainer* _slotContainer = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  const AnimationsConfig* _animationsConfig = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  BombEffectFactory* _bombEffectFactory = nullptr;
};

}  // namespace tilvane::board
