// Construction and clearing of the per-frame records that need more than one line.
#include <bit>
#include <cstdint>
#include <utility>

#include "board/model/core/HitData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"

namespace tilvane::board {

UserActionData::UserActionData() {
  RequestedSwaps.reserve(4);
  ExecutedSwaps.reserve(4);
  SuccessfulSwaps.reserve(4);
  RequestedTaps.reserve(4);
  SuccessfulTaps.reserve(4);
}

// Moves this record's write counting onto a counter shared with others. The record keeps a pointer
// to `writes`, so that counter must outlive it or be replaced by another call.
void UserActionData::CountWritesOn(RecordWrites& writes) {
  // The old count is carried over and one more is added, so the shared count moves even if nothing
  // was written before: 10 with an old count of 5 becomes 16, and 10 with an old count of 0
  // becomes 11.
  writes.count += _counter->count + 1;
  _counter = &writes;
  // A count taken from the old counter means nothing on the new one, so the mark is set to the
  // largest value, which a real count does not reach in practice.
  _clearedAt = ~std::uint64_t{0};
  RequestedSwaps.CountOn(writes);
  ExecutedSwaps.CountOn(writes);
  SuccessfulSwaps.CountOn(writes);
  RequestedTaps.CountOn(writes);
  SuccessfulTaps.CountOn(writes);
}

void UserActionData::ClearWritten() {
  RequestedSwaps.Forget();
  ExecutedSwaps.Forget();
  SuccessfulSwaps.Forget();
  RequestedTaps.Forget();
  SuccessfulTaps.Forget();
  _moves = 0;
  // Taken last, so that whatever the steps above add to the count is already included in the mark.
  _clearedAt = _counter->count;
}

void MatchData::ClearFilled() {
  Chunks.clear();
  CreatedMatches.clear();
}

// Sets aside capacity only; the lists start empty. The checked sets and SlotHitsToCauses get no
// reservation here.
HitData::HitData() {
  // Sized so that a normal step does not grow them.
  ItemStacksHitData.reserve(64);
  ItemStacksFullHitData.reserve(64);
  DelayedItemStacksHitData.reserve(64);
  SlotsHitData.reserve(64);
  SlotsMandatoryFullHitData.reserve(64);
  DelayedSlotsHitData.reserve(64);
  SlotAttachmentsHitData.reserve(16);
  DelayedSlotAttachmentsHitData.reserve(16);
  ItemsStartedBeingHit.reserve(64);
  ItemsFinishedBeingHit.reserve(64);
  TilesStartedBeingHit.reserve(64);
  ItemsToDestroy.reserve(64);
  ItemsToDestroyManually.reserve(64);
  TilesToDestroy.reserve(64);
  SlotAttachmentsToDestroy.reserve(16);
  DestroyedItems.reserve(64);
  DestroyedItemSlots.reserve(64);
  DestroyedTiles.reserve(64);
  DestroyedSlotAttachments.reserve(16);
  MechanicSlotsToHit.reserve(8);
  MechanicTilesToMandatoryFullHit.reserve(8);
  MechanicItemStacksToHit.reserve(8);
  MechanicItemStacksToFullHit.reserve(8);
  MechanicItemStacksToMandatoryFullHit.reserve(8);
  SlotsToHit.reserve(8);
  TilesToMandatoryFullHit.reserve(8);
  ItemStacksToHit.reserve(8);
  ItemStacksToFullHit.reserve(8);
  ItemStacksToMandatoryFullHit.reserve(8);
}

// Keeps DestroyedItemSlots parallel to DestroyedItems. The item must not be null; one without a
// parent stack gets a null cell.
void HitData::AddDestroyedItem(const std::shared_ptr<Item>& item) {
  DestroyedItems.push_back(item);
  const ItemStack* stack = item->Parent();
  // Items pushed straight into DestroyedItems leave the cell list short, so the gap is filled with
  // nulls first. With two such items and no cells, a third added here resizes the list to 2 and
  // puts its cell at index 2.
  DestroyedItemSlots.resize(DestroyedItems.size() - 1, nullptr);
  DestroyedItemSlots.push_back(stack ? stack->ParentSlot() : nullptr);
}

// A null recorded cell counts as not recorded and falls back to the stack's present cell. An index
// past the end, a null item or an item without a stack gives null.
Slot* HitData::DestroyedItemSlot(std::size_t index) const {
  if (index < DestroyedItemSlots.size() && DestroyedItemSlots[index]) return DestroyedItemSlots[index];
  const ItemStack* stack = index < DestroyedItems.size() && DestroyedItems[index] ? DestroyedItems[index]->Parent() : nullptr;
  return stack ? stack->ParentSlot() : nullptr;
}

// Each set bit in the filled mask is a list number, taken lowest first: with bits 5 and 20 set,
// list 5 is cleared, then list 20. The mask is emptied before the loop, so a write made while
// records are released marks a fresh mask instead of being lost. The count is read after the loop
// because clearing moves it too.
void HitData::Clear() {
  // A step that wrote nothing left every list empty.
  if (_writes.count == _writesWhenCleared) return;
  // Only the lists marked as filled since the last clearing can hold anything. The order is the order things are
  // let go.
  for (std::uint64_t filled = std::exchange(_writes.filled, 0); filled != 0; filled &= filled - 1)
    ClearList(static_cast<unsigned>(std::countr_zero(filled)));
  // Letting go of a record may, in principle, write again: then the next clearing looks once more.
  if (_writes.filled == 0) _writesWhenCleared = _writes.count;
}

// The case numbers must match the numbers given to the lists in HitData.h, as 16 for
// ItemsToDestroy. Clear has already dropped the bit, so a list with a wrong or absent case would
// keep its entries into the next step.
void HitData::ClearList(unsigned list) {
  switch (list) {
    case 0: DirectHitCheckedItemStacks.clear(); return;
    case 1: DirectHitCheckedSlots.clear(); return;
    case 2: SideHitCheckedItemStacks.clear(); return;
    case 3: SideTouchHitCheckedItemStacks.clear(); return;
    case 4: FullHitCheckedItemStacks.clear(); return;
    case 5: ItemStacksHitData.clear(); return;
    case 6: ItemStacksFullHitData.clear(); return;
    case 7: DelayedItemStacksHitData.clear(); return;
    case 8: SlotsHitData.clear(); return;
    case 9: SlotsMandatoryFullHitData.clear(); return;
    case 10: DelayedSlotsHitData.clear(); return;
    case 11: SlotAttachmentsHitData.clear(); return;
    case 12: DelayedSlotAttachmentsHitData.clear(); return;
    case 13: ItemsStartedBeingHit.clear(); return;
    case 14: ItemsFinishedBeingHit.clear(); return;
    case 15: TilesStartedBeingHit.clear(); return;
    case 16: ItemsToDestroy.clear(); return;
    case 17: ItemsToDestroyManually.clear(); return;
    case 18: TilesToDestroy.clear(); return;
    case 19: SlotAttachmentsToDestroy.clear(); return;
    case 20: DestroyedItems.clear(); return;
    // Has its own number, apart from DestroyedItems, because AddDestroyedItem writes both lists
    // while a direct push into DestroyedItems marks only that one.
    case 21: DestroyedItemSlots.clear(); return;
    case 22: DestroyedTiles.clear(); return;
    case 23: DestroyedSlotAttachments.clear(); return;
    case 24: SlotHitsToCauses.clear(); return;
    case 25: MechanicSlotsToHit.clear(); return;
    case 26: MechanicTilesToMandatoryFullHit.clear(); return;
    case 27: MechanicItemStacksToHit.clear(); return;
    case 28: MechanicItemStacksToFullHit.clear(); return;
    case 29: MechanicItemStacksToMandatoryFullHit.clear(); return;
    case 30: SlotsToHit.clear(); return;
    case 31: TilesToMandatoryFullHit.clear(); return;
    case 32: ItemStacksToHit.clear(); return;
    case 33: ItemStacksToFullHit.clear(); return;
    case 34: ItemStacksToMandatoryFullHit.clear(); return;
    // A number without a case is passed over silently.
    default: return;
  }
}

}  // namespace tilvane::board
