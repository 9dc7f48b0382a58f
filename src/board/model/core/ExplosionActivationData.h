// The explosions activated in this board step: explosives to fire, rainbow targets and combinations. The
// explosives handed in and the combinations fired count their writes, which the systems that only read those
// sleep on.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/CountedList.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/IData.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/InsertionOrderedMap.h"

namespace tilvane::board {

class ItemStack;
class UserActionData;

class ExplosionActivationData final : public IData {
  // First: the counted lists count on it.
  RecordWrites _writes;

 public:
  ExplosionActivationData();

  // Hits produced by the explosions of this step.
  std::vector<ExplosionHitData>& ExplosionsHitData() { return _explosionsHitData; }
  // No system fills it: the explosion system keeps its delayed explosions itself.
  CountedList<board::DelayedExplosionHitData> DelayedExplosionHitData{_writes};
  // The maps are walked in the order their entries were added, as the hits they make depend on it.
  // Special pieces to fire in this step and the cells that set them off.
  CountedMap<std::shared_ptr<ItemStack>, SlotSet> TargetItemStacksToCauses{_writes};
  // For each firing rainbow, the stacks it strikes.
  InsertionOrderedMap<Slot*, std::vector<std::shared_ptr<ItemStack>>> RainbowItemStacksToHit;
  InsertionOrderedMap<Slot*, SlotSet> RainbowActivatedSlotsToCauses;
  CountedList<CombinationExplosionProcessingData>& ActivatedCombinations() { return _activatedCombinations; }
  const CountedList<CombinationExplosionProcessingData>& ActivatedCombinations() const {
    return _activatedCombinations;
  }

  // Moves on with every write to the counted lists; clearing them at the end of a step does not.
  const std::uint64_t& Writes() const { return _writes.count; }
  // The player's actions count their writes on this record's count from now on, so that a system reading
  // both sleeps on one count. Before any system sleeps on either.
  void ShareWriteCountWith(UserActionData& userActions);

  // Nothing to do in the steps without an explosion, which are most.
  void Clear() override {
    if (!_explosionsHitData.empty() || !RainbowItemStacksToHit.empty() || !RainbowActivatedSlotsToCauses.empty() ||
        _writes.count != _clearedAt)
      ClearFilled();
  }

 private:
  [[gnu::noinline]] void ClearFilled();

  std::vector<ExplosionHitData> _explosionsHitData;
  CountedList<CombinationExplosionProcessingData> _activatedCombinations{_writes};
  std::uint64_t _clearedAt = 0;
};

}  // namespace tilvane::board
