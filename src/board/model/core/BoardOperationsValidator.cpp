/*
 * Swap checks work inwards, from the slot and its neighbour to the stack and then to the swaps
 * already executed. Hint checks narrow in the same way from coordinate to slot to stack, each
 * overload handing on to the next. Matching stands apart and compares only the pieces, without
 * looking at slots or locks.
 */
#include "board/model/core/BoardOperationsValidator.h"

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"

namespace tilvane::board {

void BoardOperationsValidator::Inject(di::Injector& in) {
  in(_boardBlockageManager)(_frameDataContainer)(_slotContainer);
}

// Fetched on first use and then kept, so the record must stay at the same address for as long as
// this validator is used.
UserActionData& BoardOperationsValidator::Actions() {
  if (!_userActionData) _userActionData = &_frameDataContainer->GetData<UserActionData>();
  return *_userActionData;
}

bool BoardOperationsValidator::IsValidForSwapping(const Slot* slot, Side side) {
  if (!IsSlotValidForSwapping(slot)) return false;
  if (side == Side::Null) return true;
  // IsBlocked answers false for slanted sides, so for those only the neighbour's own validity
  // decides. The slot must have been on the board when the walls were read, or this call throws.
  if (_boardBlockageManager->IsBlocked(slot, side)) return false;
  Slot* neighbour = nullptr;
  slot->AdjacentSlots.TryGetValue(side, neighbour);
  // The neighbour stays null when the side has no cell, and the slot check turns that into false.
  return IsSlotValidForSwapping(neighbour);
}

bool BoardOperationsValidator::IsSlotValidForSwapping(const Slot* target) {
  if (!target || !_slotContainer->IsInRegionRange(target)) return false;
  if (!target->IsFree()) return false;
  if (target->HasAnyTile() && (!target->TopTile()->Model()->canContainItem || target->IsSwappingBlockedByTiles()))
    return false;
  const ItemStack* stack = target->CurrentItemStack.get();
  // A depleted stack counts as an empty cell here and skips the stack checks, including the one
  // for swaps already executed.
  return !stack || stack->IsDepleted() || IsItemStackValidForSwapping(stack);
}

bool BoardOperationsValidator::IsItemStackValidForSwapping(const ItemStack* target) {
  if (!target || !target->ParentSlot() || !target->ParentSlot()->IsFullyFree()) return false;
  if (!IsNotInSwapExecutionData(target)) return false;
  // The depleted test comes first so that the top piece is read only from a stack that still has
  // one.
  return target->IsDepleted() || target->TopNonAddOn()->Model()->isSwappable;
}

// Compares by identity with the stacks the two slots hold now, so both partners of a swap are
// found whichever slot each ended up in. Pass a real stack: null would equal the content of an
// empty slot.
bool BoardOperationsValidator::IsNotInSwapExecutionData(const ItemStack* itemStack) {
  // Nothing changes the list while it is read, so no copy is needed.
  for (const auto& swap : Actions().ExecutedSwaps) {
    if (!swap) continue;
    if (swap->OriginSlot && swap->OriginSlot->CurrentItemStack.get() == itemStack) return false;
    if (swap->DestinationSlot && swap->DestinationSlot->CurrentItemStack.get() == itemStack) return false;
  }
  return true;
}

bool BoardOperationsValidator::IsBlockedByBlockage(const Slot* slot, Side side) const {
  return _boardBlockageManager->IsBlocked(slot, side);
}

bool BoardOperationsValidator::DoesMatch(const Item* item1, const Item* item2) const {
  if (!item1 || !item2) return false;
  const ItemModel* a = item1->Model();
  const ItemModel* b = item2->Model();
  return a->isMatchable && b->isMatchable && a->color == b->color;
}

bool BoardOperationsValidator::DoesMatch(const ItemStack* itemStack1, const ItemStack* itemStack2) const {
  if (!itemStack1 || !itemStack2) return false;
  // Two lone pieces, the common case of every frame's match detection.
  const ItemStack::ItemList& items1 = itemStack1->Items();
  const ItemStack::ItemList& items2 = itemStack2->Items();
  // Compares the pieces directly and skips the depletion and add-on checks below.
  if (items1.size() == 1 && items2.size() == 1) return DoesMatch(items1.front().get(), items2.front().get());
  if (itemStack1->IsDepleted() || itemStack2->IsDepleted()) return false;
  if (itemStack1->HasOneItem() && itemStack2->HasOneItem())
    return DoesMatch(itemStack1->TopNonAddOn(), itemStack2->TopNonAddOn());
  // One matching pair is enough: stacks of two and three items give up to six comparisons, ending
  // at the first match. Null entries fail in the item overload.
  for (const auto& a : itemStack1->Items())
    for (const auto& b : itemStack2->Items())
      if (DoesMatch(a.get(), b.get())) return true;
  return false;
}

bool BoardOperationsValidator::IsValidForHint(Int2 coord, bool hasFakeCoordFound) const {
  const Slot* slot = (*_slotContainer)[coord];
  return slot && IsValidForHint(slot, hasFakeCoordFound);
}

bool BoardOperationsValidator::IsValidForHint(const Slot* slot, bool hasFakeCoordFound) const {
  // Matching blocks belong to the slot, so they are tested here; the stack overload alone would
  // not notice them.
  if (!slot || !slot->HasItemStack() || slot->IsMatchingBlocked()) return false;
  return IsValidForHint(slot->CurrentItemStack.get(), hasFakeCoordFound);
}

bool BoardOperationsValidator::IsValidForHint(const ItemStack* itemStack, bool hasFakeCoordFound) const {
  if (!itemStack || itemStack->IsDepleted() || !itemStack->IsFree()) return false;
  // The flag waives only the need for a matchable piece; depleted or locked stacks have already
  // been turned down.
  if (hasFakeCoordFound) return true;
  for (const auto& item : itemStack->Items())
    if (item && item->Model()->isMatchable) return true;
  return false;
}

}  // namespace tilvane::board
