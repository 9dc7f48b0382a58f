// The explosions activated in this board step: explosives to fire, rainbow targets and combinations.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/IData.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/InsertionOrderedMap.h"

namespace tilvane::board {

class ItemStack;

class ExplosionActivationData final : public IData {
 public:
  ExplosionActivationData();

  // Hits produced by the explosions of this step.
  std::vector<ExplosionHitData>& ExplosionsHitData() { return _explosionsHitData; }
  // No system fills it: the explosion system keeps its delayed explosions itself.
  std::vector<board::DelayedExplosionHitData> DelayedExplosionHitData;
  // The maps are walked in the order their entries were added, as the hits they make depend on it.
  // Special pieces to fire in this step and the cells that set them off.
  InsertionOrderedMap<std::shared_ptr<ItemStack>, SlotSet> TargetItemStacksToCauses;
  // For each firing rainbow, the stacks it strikes.
  InsertionOrderedMap<Slot*, std::vector<std::shared_ptr<ItemStack>>> RainbowItemStacksToHit;
  InsertionOrderedMap<Slot*, SlotSet> RainbowActivatedSlotsToCauses;
  std::vector<CombinationExplosionProcessingData>& ActivatedCombinations() { return _activatedCombinations; }

  void Clear() override;

 private:
  std::vector<ExplosionHitData> _explosionsHitData;
  std::vector<CombinationExplosionProcessingData> _activatedCombinations;
};

}  // namespace tilvane::board
