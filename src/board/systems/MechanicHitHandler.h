// The requests the mechanic hit queue passed on this frame, as hits of cause GameplayMechanic, all in one
// group, made as the general requests are.
#pragma once
#include "board/systems/GeneralHitHandler.h"

namespace tilvane::board {

class MechanicHitHandler : public GeneralHitHandler {
 protected:
  std::vector<Slot*>& GetSlotsToHit() override;
  std::vector<Slot*>& GetTilesToMandatoryFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToFullHit() override;
  std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToMandatoryFullHit() override;
  HitCause GetHitCause() override { return HitCause::GameplayMechanic; }
};

}  // namespace tilvane::board
