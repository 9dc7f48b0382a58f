// Every hit generated, applied and scheduled in this board step, the entities to destroy and destroyed,
// and the hit requests of the mechanics and of general hits.
#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
  std::vector<Slot*>& SlotsToHit;
  std::vector<Slot*>& TilesToMandatoryFullHit;
  std::vector<std::shared_ptr<ItemStack>>& ItemStacksToHit;
  std::vector<std::shared_ptr<ItemStack>>& ItemStacksToFullHit;
  std::vector<std::shared_ptr<ItemStack>>& ItemStacksToMandatoryFullHit;
};

class HitData final : public IData {
 public:
  HitData();

  // Already given a direct, side, side-touch or full hit in this step; refilled every step without allocating.
  using CheckedItemStacks = StepMemberSet<std::shared_ptr<ItemStack>>;
  CheckedItemStacks DirectHitCheckedItemStacks;
  StepMemberSet<Slot*> DirectHitCheckedSlots;
  CheckedItemStacks SideHitCheckedItemStacks;
  CheckedItemStacks SideTouchHitCheckedItemStacks;
  CheckedItemStacks FullHitCheckedItemStacks;
  std::vector<std::shared_ptr<ItemStackHitData>> ItemStacksHitData;
  std::vector<std::shared_ptr<ItemStackHitData>> ItemStacksFullHitData;
  std::vector<DelayedItemStackHitData> DelayedItemStacksHitData;
  std::vector<std::shared_ptr<SlotHitData>> SlotsHitData;
  std::vector<std::shared_ptr<SlotHitData>> SlotsMandatoryFullHitData;
  std::vector<DelayedSlotHitData> DelayedSlotsHitData;
  std::vector<SlotAttachmentHitData> SlotAttachmentsHitData;
  std::vector<DelayedSlotAttachmentHitData> DelayedSlotAttachmentsHitData;
  std::vector<std::shared_ptr<ItemHitData>> ItemsStartedBeingHit;
  std::vector<std::shared_ptr<Item>> ItemsFinishedBeingHit;
  std::vector<std::shared_ptr<Tile>> TilesStartedBeingHit;
  std::vector<ItemDestructionData> ItemsToDestroy;
  std::vector<ItemDestructionData> ItemsToDestroyManually;
  std::vector<std::shared_ptr<Tile>> TilesToDestroy;
  std::vector<std::shared_ptr<SlotAttachment>> SlotAttachmentsToDestroy;
  std::vector<std::shared_ptr<Item>> DestroyedItems;
  // The cell each destroyed item stood on when it was destroyed, by the same index: a stack may leave its cell
  // within the frame (when presentations complete at once), and the mechanics still act where the item was.
  std::vector<Slot*> DestroyedItemSlots;
  void AddDestroyedItem(const std::shared_ptr<Item>& item);
  // The cell of DestroyedItems[index]: the recorded one, else the cell its stack stands on now.
  Slot* DestroyedItemSlot(std::size_t index) const;
  std::vector<std::shared_ptr<Tile>> DestroyedTiles;
  std::vector<std::shared_ptr<SlotAttachment>> DestroyedSlotAttachments;
  // For each hit cell, the cells whose action caused the hit, in the order of the cells' first hits.
  SlotHitCauses SlotHitsToCauses;
  // Requests of the mechanics.
  std::vector<Slot*> MechanicSlotsToHit;
  std::vector<Slot*> MechanicTilesToMandatoryFullHit;
  std::vector<std::shared_ptr<ItemStack>> MechanicItemStacksToHit;
  std::vector<std::shared_ptr<ItemStack>> MechanicItemStacksToFullHit;
  std::vector<std::shared_ptr<ItemStack>> MechanicItemStacksToMandatoryFullHit;
  // General hit requests.
  std::vector<Slot*> SlotsToHit;
  std::vector<Slot*> TilesToMandatoryFullHit;
  std::vector<std::shared_ptr<ItemStack>> ItemStacksToHit;
  std::vector<std::shared_ptr<ItemStack>> ItemStacksToFullHit;
  std::vector<std::shared_ptr<ItemStack>> ItemStacksToMandatoryFullHit;

  HitRequestLists GeneralRequests() {
    return {SlotsToHit, TilesToMandatoryFullHit, ItemStacksToHit, ItemStacksToFullHit, ItemStacksToMandatoryFullHit};
  }
  HitRequestLists MechanicRequests() {
    return {MechanicSlotsToHit, MechanicTilesToMandatoryFullHit, MechanicItemStacksToHit, MechanicItemStacksToFullHit,
            MechanicItemStacksToMandatoryFullHit};
  }

  void Clear() override;
};

}  // namespace tilvane::board
