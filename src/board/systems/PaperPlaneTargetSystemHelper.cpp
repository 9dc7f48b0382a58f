#include "board/systems/PaperPlaneTargetSystemHelper.h"

#include <cstdint>

#include "board/model/entities/Slot.h"

namespace tilvane::board {

bool PaperPlaneTargetSystemHelper::IsValidSlot(const Slot* paperPlaneSlot, const Slot* slot) const {
  if (!slot || slot == paperPlaneSlot) return false;
  if (paperPlaneSlot)
    for (const auto& adjacent : paperPlaneSlot->AdjacentSlots)
      if (adjacent.value == slot) return false;
  return HasValidPoint(*slot);
}

bool PaperPlaneTargetSystemHelper::HasValidPoint(const Slot& slot) const {
  // Summed wide: a blocker's score is far below zero and must not wrap round.
  const std::int64_t total = static_cast<std::int64_t>(slot.GetTotalPoint()) + slot.PaperPlaneCarpetPoint +
                             (slot.CurrentItemStack ? slot.CurrentItemStack->PaperPlanePoint : 0);
  return total > 0;
}

}  // namespace tilvane::board
