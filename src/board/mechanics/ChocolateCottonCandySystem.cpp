/*
 * Gives the shared cotton candy base class the chocolate variant's cells and its extra thickening
 * step. The cell set lives in the helper's data and is handed out by reference.
 */
#include "board/mechanics/ChocolateCottonCandySystem.h"

#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/MechanicsData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

SlotSet& ChocolateCottonCandySystem::GetCottonCandies() { return Helper()->Data().ChocolateCottonCandySlots; }

void ChocolateCottonCandySystem::CustomSpreadCottonCandy() {
  for (Slot* slot : GetCottonCandies()) {
    Item* piece = slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::ChocolateCottonCandy) : nullptr;
    // Only a piece with exactly one layer qualifies, and the return below ends the walk after the
    // first.
    if (!piece || piece->Layer() != 1) continue;
    piece->ImplicitChangeLayer(2);
    if (EntityFacade* facade = piece->GetEntityFacade(); facade && facade->entitySpineAnimationController)
      facade->entitySpineAnimationController->TryPlay("transition_1_to_2", {}, false, 0);
    return;
  }
}

}  // namespace tilvane::board
