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
#include <utility>
#include <vector>

#include "board/model/core/CountedList.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/RecordWrites.h"
#include "board/model/core/IData.h"
#include "board/model/core/SlotHitCauses.h"
#include "board/model/core/SlotSet.h"
#include "board/model/core/StepMemberSet.h"
#include "board/model/data/InsertionOrderedSet.h"
#include "board/model/entities/BlockPool.h"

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
  RecordWrites _writes;

 public:
  HitData();
  HitData(const HitData&) = delete;
  HitData& operator=(const HitData&) = delete;

  // Moves on with every write of any list below.
  const std::uint64_t& Writes() const { return _writes.count; }

  // New hit records, each shared and let go as one made with std::make_shared, in pooled storage that a later
  // step's records take again.
  template <class... Args>
  static std::shared_ptr<ItemStackHitData> MakeItemStackHit(Args&&... args) {
    return MakePooled<ItemStackHitData>(std::forward<Args>(args)...);
  }
  template <class... Args>
  static std::shared_ptr<SlotHitData> MakeSlotHit(Args&&... args) {
    return MakePooled<SlotHitData>(std::forward<Args>(args)...);
  }
  template <class... Args>
  static std::shared_ptr<ItemHitData> MakeItemHit(Args&&... args) {
    return MakePooled<ItemHitData>(std::forward<Args>(args)...);
  }

  // Already given a direct, side, side-touch or full hit in this step; refilled every step without allocating.
  using CheckedItemStacks = StepMemberSet<std::shared_ptr<ItemStack>>;
  CheckedItemStacks DirectHitCheckedItemStacks{_writes, 0};
  StepMemberSet<Slot*> DirectHitCheckedSlots{_writes, 1};
  CheckedItemStacks SideHitCheckedItemStacks{_writes, 2};
  CheckedItemStacks SideTouchHitCheckedItemStacks{_writes, 3};
  CheckedItemStacks FullHitCheckedItemStacks{_writes, 4};
  CountedList<std::shared_ptr<ItemStackHitData>> ItemStacksHitData{_writes, 5};
  CountedList<std::shared_ptr<ItemStackHitData>> ItemStacksFullHitData{_writes, 6};
  CountedList<DelayedItemStackHitData> DelayedItemStacksHitData{_writes, 7};
  CountedList<std::shared_ptr<SlotHitData>> SlotsHitData{_writes, 8};
  CountedList<std::shared_ptr<SlotHitData>> SlotsMandatoryFullHitData{_writes, 9};
  CountedList<DelayedSlotHitData> DelayedSlotsHitData{_writes, 10};
  CountedList<SlotAttachmentHitData> SlotAttachmentsHitData{_writes, 11};
  CountedList<DelayedSlotAttachmentHitData> DelayedSlotAttachmentsHitData{_writes, 12};
  CountedList<std::shared_ptr<ItemHitData>> ItemsStartedBeingHit{_writes, 13};
  CountedList<std::shared_ptr<Item>> ItemsFinishedBeingHit{_writes, 14};
  CountedList<std::shared_ptr<Tile>> TilesStartedBeingHit{_writes, 15};
  CountedList<ItemDestructionData> ItemsToDestroy{_writes, 16};
  CountedList<ItemDestructionData> ItemsToDestroyManually{_writes, 17};
  CountedList<std::shared_ptr<Tile>> TilesToDestroy{_writes, 18};
  CountedList<std::shared_ptr<SlotAttachment>> SlotAttachmentsToDestroy{_writes, 19};
  CountedList<std::shared_ptr<Item>> DestroyedItems{_writes, 20};
  // The cell each destroyed item stood on when it was destroyed, by the same index: a stack may leave its cell
  // within the frame (when presentations complete at once), and the mechanics still act where the item was.
  CountedList<Slot*> DestroyedItemSlots{_writes, 21};
  void AddDestroyedItem(const std::shared_ptr<Item>& item);
  // The cell of DestroyedItems[index]: the recorded one, else the cell its stack stands on now.
  Slot* DestroyedItemSlot(std::size_t index) const;
  CountedList<std::shared_ptr<Tile>> DestroyedTiles{_writes, 22};
  CountedList<std::shared_ptr<SlotAttachment>> DestroyedSlotAttachments{_writes, 23};
  // For each hit cell, the cells whose action caused the hit, in the order of the cells' first hits.
  SlotHitCauses SlotHitsToCauses{_writes, 24};
  // Requests of the mechanics.
  CountedList<Slot*> MechanicSlotsToHit{_writes, 25};
  CountedList<Slot*> MechanicTilesToMandatoryFullHit{_writes, 26};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToHit{_writes, 27};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToFullHit{_writes, 28};
  CountedList<std::shared_ptr<ItemStack>> MechanicItemStacksToMandatoryFullHit{_writes, 29};
  // General hit requests.
  CountedList<Slot*> SlotsToHit{_writes, 30};
  CountedList<Slot*> TilesToMandatoryFullHit{_writes, 31};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToHit{_writes, 32};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToFullHit{_writes, 33};
  CountedList<std::shared_ptr<ItemStack>> ItemStacksToMandatoryFullHit{_writes, 34};

  HitRequestLists GeneralRequests() {
    return {SlotsToHit, TilesToMandatoryFullHit, ItemStacksToHit, ItemStacksToFullHit, ItemStacksToMandatoryFullHit};
  }
  HitRequestLists MechanicRequests() {
    return {MechanicSlotsToHit, MechanicTilesToMandatoryFullHit, MechanicItemStacksToHit, MechanicItemStacksToFullHit,
            MechanicItemStacksToMandatoryFullHit};
  }

  // Clears what the step filled, in the order the lists stand here; nothing to do when nothing was written since
  // the last clearing.
  void Clear() override;

 private:
  void ClearList(unsigned list);

  std::uint64_t _writesWhenCleared = 0;
};

}  // namespace tilvane::board
