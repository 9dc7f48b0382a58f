/*
 * Sets up and empties the step's explosion records, whose counted lists and player actions can
 * share one write count.
 */
#include "board/model/core/ExplosionActivationData.h"

#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

ExplosionActivationData::ExplosionActivationData() {
  _explosionsHitData.reserve(4);
  DelayedExplosionHitData.reserve(32);
  TargetItemStacksToCauses.reserve(32);
}

void ExplosionActivationData::ShareWriteCountWith(UserActionData& userActions) { userActions.CountWritesOn(_writes); }

void ExplosionActivationData::ClearFilled() {
  if (!_explosionsHitData.empty()) _explosionsHitData.clear();
  if (!RainbowItemStacksToHit.empty()) RainbowItemStacksToHit.clear();
  if (!RainbowActivatedSlotsToCauses.empty()) RainbowActivatedSlotsToCauses.clear();
  // An unmoved count means the counted lists are still empty. Forget does not move it, so the
  // value stored below stays valid until the next write.
  if (_writes.count == _clearedAt) return;
  DelayedExplosionHitData.Forget();
  TargetItemStacksToCauses.Forget();
  _activatedCombinations.Forget();
  _clearedAt = _writes.count;
}

}  // namespace tilvane::board
