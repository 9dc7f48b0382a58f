// The mechanics' hit queue: its requests become hits of cause GameplayMechanic, which pieces that accept
// mechanic hits take as direct hits.
#pragma once
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class MechanicHitActivationSystem : public BaseHitActivationSystem {
 protected:
  std::vector<Slot*>& GetSlotsToHit() override;
  std::vector<Slot*>& GetTilesToMandatoryFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToMandatoryFullHit() override;
};

}  // namespace tilvane::board
