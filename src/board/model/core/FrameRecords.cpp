// Construction and clearing of the per-frame records that need more than one line.
#include "board/model/core/HitData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"

namespace tilvane::board {

namespace {
template <class Records>
void ClearFilled(Records& records) {
  if (!records.empty()) records.clear();
}
}  // namespace

UserActionData::UserActionData() {
  RequestedSwaps.reserve(4);
  ExecutedSwaps.reserve(4);
  SuccessfulSwaps.reserve(4);
  RequestedTaps.reserve(4);
  SuccessfulTaps.reserve(4);
}

void UserActionData::Clear() {
  RequestedSwaps.clear();
  ExecutedSwaps.clear();
  SuccessfulSwaps.clear();
  RequestedTaps.clear();
  SuccessfulTaps.clear();
  _moves = 0;
}

void MatchData::Clear() {
  for (const std::shared_ptr<ItemStackSet>& chunk : Chunks) {
    if (!chunk) continue;
    // Clearing a stack's matching data empties the chunk it points at, which may be this one: walk a copy,
    // kept from frame to frame so that clearing does not allocate.
    _clearedStacks.assign(chunk->begin(), chunk->end());
    for (ItemStack* stack : _clearedStacks)
      if (stack) stack->ClearMatchingData();
    chunk->clear();
  }
  _clearedStacks.clear();
  Chunks.clear();
  CreatedMatches.clear();
}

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

void HitData::AddDestroyedItem(const std::shared_ptr<Item>& item) {
  DestroyedItems.push_back(item);
  const ItemStack* stack = item->Parent();
  DestroyedItemSlots.resize(DestroyedItems.size() - 1, nullptr);
  DestroyedItemSlots.push_back(stack ? stack->ParentSlot() : nullptr);
}

Slot* HitData::DestroyedItemSlot(std::size_t index) const {
  if (index < DestroyedItemSlots.size() && DestroyedItemSlots[index]) return DestroyedItemSlots[index];
  const ItemStack* stack = index < DestroyedItems.size() && DestroyedItems[index] ? DestroyedItems[index]->Parent() : nullptr;
  return stack ? stack->ParentSlot() : nullptr;
}

void HitData::Clear() {
  // A step that wrote nothing left every list empty.
  if (_writes == _writesWhenCleared) return;
  // Most steps fill few of the lists: an empty one is only looked at. The order is the order things are let go.
  ClearFilled(DirectHitCheckedItemStacks);
  ClearFilled(DirectHitCheckedSlots);
  ClearFilled(SideHitCheckedItemStacks);
  ClearFilled(SideTouchHitCheckedItemStacks);
  ClearFilled(FullHitCheckedItemStacks);
  ClearFilled(ItemStacksHitData);
  ClearFilled(ItemStacksFullHitData);
  ClearFilled(DelayedItemStacksHitData);
  ClearFilled(SlotsHitData);
  ClearFilled(SlotsMandatoryFullHitData);
  ClearFilled(DelayedSlotsHitData);
  ClearFilled(SlotAttachmentsHitData);
  ClearFilled(DelayedSlotAttachmentsHitData);
  ClearFilled(ItemsStartedBeingHit);
  ClearFilled(ItemsFinishedBeingHit);
  ClearFilled(TilesStartedBeingHit);
  ClearFilled(ItemsToDestroy);
  ClearFilled(ItemsToDestroyManually);
  ClearFilled(TilesToDestroy);
  ClearFilled(SlotAttachmentsToDestroy);
  ClearFilled(DestroyedItems);
  ClearFilled(DestroyedItemSlots);
  ClearFilled(DestroyedTiles);
  ClearFilled(DestroyedSlotAttachments);
  ClearFilled(SlotHitsToCauses);
  ClearFilled(MechanicSlotsToHit);
  ClearFilled(MechanicTilesToMandatoryFullHit);
  ClearFilled(MechanicItemStacksToHit);
  ClearFilled(MechanicItemStacksToFullHit);
  ClearFilled(MechanicItemStacksToMandatoryFullHit);
  ClearFilled(SlotsToHit);
  ClearFilled(TilesToMandatoryFullHit);
  ClearFilled(ItemStacksToHit);
  ClearFilled(ItemStacksToFullHit);
  ClearFilled(ItemStacksToMandatoryFullHit);
  _writesWhenCleared = _writes;
}

}  // namespace tilvane::board
