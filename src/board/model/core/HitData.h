// Every hit generated, applied and scheduled in this board step, the entities to destroy and destroyed,
// and the hit requests of the mechanics and of general hits.
//
// Every list is written through its own methods, and every write of any of them (the checked sets and the
// hit causes included, the step's clearing of what was filled too) moves Writes() on: a system that only
// reads the record can sleep until it moves. A step that writes nothing leaves it, and the clearing, alone.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/core/CountedList.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/IData.h"
#include "board/model/core/SlotHitCauses.h"
#include "board/model/core/SlotSet.h"
#include "board/model/core/StepMemberSet.h"
#include "board/model/data/InsertionOrderedSet.h"

namespace tilvane::board {

class Tile;

// The five request lists of one hit queue: what the queue fills and hit generation reads.
struct HitRequestLists {
  CountedList<Slot*>& SlotsToHit;
  CountedList<Slot*>& TilesToMandatoryFullHit;
  CountedList<std::shared_ptr<ItemStack>>& ItemStacksToHit;
  CountedList<std::shared_ptr<ItemStack>>& ItemStacksToFullHit;
  CountedList<std::shared_ptr<ItemStack>>& ItemStacksToMandatoryFullHit;
};

class HitData final : public IData {
  // First, so that the lists below can count into it.
  std::uint64_t _writes = 0;

 public:
  HitData();
  HitData(const HitData&) = delete;
  HitData& operator=(const HitData&) = delete;

  // Moves on with every write of any list below.
  const std::uint64_t& Writes() const { return _writes; }

  // Already given a direct, side, side-touch or full hit in this step; refilled every step without allocating.
  using CheckedItemStacks = StepMemberSet<std::shared_ptr<ItemStack>>;
  CheckedItemStacks DirectHitCheckedItemStacks{_writes};
  StepMemberSet<Slot*> DirectHitCheckedSlots{_writes};
  CheckedItemStacks SideHitCheckedItemStacks{_writes};
  CheckedItemStacks SideTouchHitCheckedItemStacks{_writes};
  CheckedItemStacks FullHitCheckedItemStacks{_writes};
  CountedList<std::shared_ptr<ItemStackHitData>> ItemStacksHitData{_writes};
  CountedList<std::shared_ptr<ItemStackHitData>> ItemStacksFullHitData{_writes};
  CountedList<DelayedItemStackHitData> DelayedItemStacksHitData{_writes};
  CountedList<std::shared_ptr<SlotHitData>> SlotsHitData{_writes};
  CountedList<std::shared_ptr<SlotHitData>> SlotsMandatoryFullHitData{_writes};
  CountedList<DelayedSlotHitData> DelayedSlotsHitData{_writes};
  CountedList<SlotAttachmentHitData> SlotAttachmentsHitData{_writes};
  CountedList<DelayedSlotAttachmentHitData> DelayedSlotAttachmentsHitData{_writes};
  CountedList<std::shared_ptr<ItemHitData>> ItemsStartedBeingHit{_writes};
  CountedList<std::shared_ptr<Item>> ItemsFinishedBeingHit{_writes};
  CountedList<std::shared_ptr<Tile>> TilesStartedBeingHit{_writes};
  CountedList<ItemDestructionData> ItemsToDestroy{_writes};
  CountedList<ItemDestructionData> ItemsToDestroyManually{_writes};
  CountedList<std::shared_ptr<Tile>> TilesToDestroy{_writes};
  CountedList<std::shared_ptr<SlotAttachment>> SlotAttachmentsToDestroy{_writes};
  CountedList<std::shared_ptr<Item>> DestroyedItems{_writes};
  // The cell each destroyed item stood on when it was destroyed, by the same index: a stack may leave its cell
  // within the frame (when presentations complete at once), and the mechanics still act where the item was.
  CountedList<Slot*> DestroyedItemSlots{_writes};
  void AddDestroyedItem(const std::shared_ptr<Item>& item);
  // The cell of DestroyedItems[index]: the recorded one, else the cell its stack stands on now.
  Slot* DestroyedItemSlot(std::size_t index) const;
  CountedList<std::shared_ptr<Tile>> DestroyedTiles{_writes};
  CountedList<std::shared_ptr<SlotAttachment>> DestroyedSlotAttachments{_writes};
  // For each hit cell, the cells whose action caused the hit, in the order of the cells' first hits.
  SlotHitCauses SlotHitsToCauses{_writes};
  // Requests of the mechanics.
  CountedList<Slot*> MechanicSlotsToHit{_writes};
  CountedList<Slot*> MechanicTilesToMandatoryFullHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToFullHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToMandatoryFullHit{_writes};
  // General hit requests.
  CountedList<Slot*> SlotsToHit{_writes};
  CountedList<Slot*> TilesToMandatoryFullHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToFullHit{_writes};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToMandatoryFullHit{_writes};

  HitRequestLists GeneralRequests() {
    return {SlotsToHit, TilesToMandatoryFullHit, ItemStacksToHit, ItemStacksToFullHit, ItemStacksToMandatoryFullHit};
  }
  HitRequestLists MechanicRequests() {
    return {MechanicSlotsToHit, MechanicTilesToMandatoryFullHit, MechanicItemStacksToHit, MechanicItemStacksToFullHit,
            MechanicItemStacksToMandatoryFullHit};
  }

  // Clears what the step filled; nothing to do when nothing was written since the last clearing.
  void Clear() override;

 private:
  std::uint64_t _writesWhenCleared = 0;
};

}  // namespace tilvane::board
