/*
 * Judges early sideways sliding from a cell's present contents, but takes straight-flow answers
 * from the calculator, which memoises them.
 */
#include "board/systems/GravitySystemHelper.h"

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GravityStraightFlowCalculator.h"

namespace tilvane::board {

void GravitySystemHelper::Inject(di::Injector& in) { in(_sessionDataContainer)(_gravityStraightFlowCalculator); }

bool GravitySystemHelper::IsStraightFlowStoppedFor(Slot* slot) const {
  return _gravityStraightFlowCalculator->IsStraightFlowStoppedFor(slot);
}

bool GravitySystemHelper::IsPrioritizeForSideFalling(const Item& item) const {
  return _sideFallPriorities.contains(item.Model()->itemType);
}

bool GravitySystemHelper::SlidesFirst(const Slot* slot) const {
  // Must come first, as the next line dereferences the stack and its top piece.
  if (!slot || !slot->HasAnyItem()) return false;
  if (!IsPrioritizeForSideFalling(*slot->CurrentItemStack->TopNonAddOn())) return false;
  Slot* outgoing = nullptr;
  slot->AdjacentSlots.TryGetValue(slot->GetOutgoingSide(), outgoing);
  // A missing neighbour stays null and counts as uncrossable, so the piece slides first; a
  // crossable one gives false even when an item fills it.
  return !IsCrossable(outgoing);
}

}  // namespace tilvane::board
