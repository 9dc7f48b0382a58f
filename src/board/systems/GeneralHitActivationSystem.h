// The general hit queue, for board-wide and path effects: its requests become hits of cause GeneralHit,
// which pieces that only take explosive hits accept like explosions.
#pragma once
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class GeneralHitActivationSystem : public BaseHitActivationSystem {
 protected:
  std::vector<Slot*>& GetSlotsToHit() override;
  std::vector<Slot*>& GetTilesToMandatoryFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToMandatoryFullHit() override;
};

}  // namespace tilvane::board
