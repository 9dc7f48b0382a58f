// The hit pipeline's records. Those shared by reference live behind shared pointers in the lists; the
// others are copied into them.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/SlotSet.h"
#include "board/model/data/HitType.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class Item;
class ItemStack;
class Slot;
class SlotAttachment;

// A piece that took a hit (shared by reference).
struct ItemHitData {
  ItemHitData(std::shared_ptr<board::Item> item, board::HitCause hitCause, board::HitType hitType,
              std::shared_ptr<board::Item> causeItem)
      : Item(std::move(item)), HitCause(hitCause), HitType(hitType), CauseItem(std::move(causeItem)) {}
  std::shared_ptr<board::Item> Item;
  board::HitCause HitCause;
  board::HitType HitType;
  // The piece whose action caused the hit, or none.
  std::shared_ptr<board::Item> CauseItem;
};

// A hit on an item stack (shared by reference).
struct ItemStackHitData {
  ItemStackHitData(std::shared_ptr<board::ItemStack> itemStack, board::HitCause hitCause, board::HitType hitType,
                   bool isPatternedMatch, Slot* destinationSlot, std::shared_ptr<Item> causeItem)
      : ItemStack(std::move(itemStack)),
        HitCause(hitCause),
        HitType(hitType),
        IsPatternedMatch(isPatternedMatch),
        DestinationSlot(destinationSlot),
        CauseItem(std::move(causeItem)) {}
  std::shared_ptr<board::ItemStack> ItemStack;
  board::HitCause HitCause;
  board::HitType HitType;
  // The hit comes from a match that forms an explosive pattern.
  bool IsPatternedMatch;
  // Where a matched piece moves before it disappears, or none.
  Slot* DestinationSlot;
  std::shared_ptr<Item> CauseItem;
};

struct DelayedItemStackHitData {
  DelayedItemStackHitData(float delay, std::shared_ptr<board::ItemStackHitData> itemStackHitData)
      : Delay(delay), ItemStackHitData(std::move(itemStackHitData)) {}
  float Delay;
  std::shared_ptr<board::ItemStackHitData> ItemStackHitData;
};

// A hit on a cell (shared by reference). The side sequence is never missing; the cause set may be.
struct SlotHitData {
  // A direct hit.
  SlotHitData(board::Slot* slot, std::vector<Side> sidesToExplode, std::shared_ptr<SlotSet> causeSlots,
              board::HitCause hitCause)
      : Slot(slot),
        SidesToExplode(std::move(sidesToExplode)),
        HitType(board::HitType::Direct),
        HitCause(hitCause),
        CauseSlots(std::move(causeSlots)) {}
  // No sides to explode.
  SlotHitData(board::Slot* slot, board::HitType hitType, board::HitCause hitCause, std::shared_ptr<SlotSet> causeSlots)
      : Slot(slot), HitType(hitType), HitCause(hitCause), CauseSlots(std::move(causeSlots)) {}
  SlotHitData(board::Slot* slot, board::HitType hitType, board::HitCause hitCause, std::vector<Side> sidesToExplode,
              std::shared_ptr<SlotSet> causeSlots)
      : Slot(slot),
        SidesToExplode(std::move(sidesToExplode)),
        HitType(hitType),
        HitCause(hitCause),
        CauseSlots(std::move(causeSlots)) {}
  board::Slot* Slot;
  std::vector<Side> SidesToExplode;
  board::HitType HitType;
  board::HitCause HitCause;
  std::shared_ptr<SlotSet> CauseSlots;
};

struct DelayedSlotHitData {
  DelayedSlotHitData(float delay, std::shared_ptr<SlotHitData> hitData) : Delay(delay), HitData(std::move(hitData)) {}
  float Delay;
  std::shared_ptr<SlotHitData> HitData;
};

// A hit on a wall, portal or generator.
struct SlotAttachmentHitData {
  explicit SlotAttachmentHitData(std::shared_ptr<board::SlotAttachment> slotAttachment)
      : SlotAttachment(std::move(slotAttachment)) {}
  std::shared_ptr<board::SlotAttachment> SlotAttachment;
};

struct DelayedSlotAttachmentHitData {
  DelayedSlotAttachmentHitData(float delay, std::shared_ptr<SlotAttachment> slotAttachment)
      : Delay(delay), HitData(std::move(slotAttachment)) {}
  float Delay;
  SlotAttachmentHitData HitData;
};

struct ItemDestructionData {
  explicit ItemDestructionData(std::shared_ptr<board::Item> item) : Item(std::move(item)) {}
  ItemDestructionData(std::shared_ptr<board::Item> item, bool shouldMove, Slot* destinationSlot)
      : Item(std::move(item)), ShouldMove(shouldMove), DestinationSlot(destinationSlot) {}
  std::shared_ptr<board::Item> Item;
  // The piece flies to DestinationSlot before it disappears.
  bool ShouldMove = false;
  Slot* DestinationSlot = nullptr;
};

}  // namespace tilvane::board
