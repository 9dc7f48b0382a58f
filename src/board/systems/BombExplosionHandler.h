// A bomb: the bomb shape around its cell, each ring one propagation delay later; locked cells and cells outside the current region are skipped.
#pragma once
#include "board/presentation/BoardViews.h"
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoreSfxManager;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {

class ExplosionActivationSystem;
class SlotContainer;

class BombExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  SlotContainer* _slotContainer = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  BombEffectFactory* _bombEffectFactory = nullptr;
};

}  // namespace tilvane::board
