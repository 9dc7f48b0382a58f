// A rocket's line: its own cell, then each half (Right then Left, or Top then Bottom) cell after cell up to
// `range` steps, each cell one propagation delay later. A step onto a missing cell or one outside the current
// region hits nothing but still counts. A half stops at a piece that stops rockets, after hitting it. Every
// hit names the explosion's causes plus every cell the half has passed. Locked cells are hit too. Each half
// sends its flying view (when the board has views) to the last cell it reached.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board/presentation/BoardViews.h"

namespace tilvane::app {
class CoreSfxManager;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class ExplosionActivationSystem;
class ExplosionProcessingData;
class SlotContainer;

class RocketExplosionHelper {
 public:
  void Inject(di::Injector& in);

  void HitLineSlots(const ExplosionProcessingData& data, Direction direction, std::int32_t range);

 private:
  void HitHalf(const ExplosionProcessingData& data, Side side, std::int32_t range);

  const app::Match3PresentationParameters* _parameters = nullptr;
  SlotContainer* _slotContainer = nullptr;
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  RocketEffectFactory* _rocketEffectFactory = nullptr;
};

}  // namespace tilvane::board
