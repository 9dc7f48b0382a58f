#include "board/model/core/ExplosionActivationData.h"

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

ExplosionActivationData::ExplosionActivationData() {
  _explosionsHitData.reserve(4);
  DelayedExplosionHitData.reserve(32);
  TargetItemStacksToCauses.reserve(32);
}

void ExplosionActivationData::Clear() {
  _explosionsHitData.clear();
  DelayedExplosionHitData.clear();
  TargetItemStacksToCauses.clear();
  RainbowItemStacksToHit.clear();
  RainbowActivatedSlotsToCauses.clear();
  _activatedCombinations.clear();
}

}  // namespace tilvane::board
