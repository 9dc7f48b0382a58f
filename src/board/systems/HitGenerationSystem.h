// Turns every reason to hit something this frame into hit records in the frame's HitData: the general and
// mechanic requests, the patterns, the explosions, the booster strikes and the rainbow strikes, each read
// by one handler, in the handlers' list order. It decides who is hit with which type and cause, spreads
// side and side-touch hits to the neighbours of directly hit pieces that propagate them, and keeps a hit
// group from hitting one piece twice; it lowers no layer (hit application does).
//
// The checked sets of HitData remember every stack and slot a hit was tried on this frame, hit or not;
// side hits never land on a stack (or slot) an earlier hit of the frame tried directly. Missing, destroyed,
// empty or out-of-region targets are skipped; a hit type outside the enumeration is a programming error
// (std::out_of_range naming "hitType").
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "board/model/core/AddressTable.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/HitType.h"
#include "board/model/data/Side.h"
#include "board/systems/HitGroup.h"

namespace tilvane::board {

class BoardBlockageManager;
class HitHandler;
class Item;
class ItemStack;
class SlotAttachment;

class HitGenerationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  // Also initialises the handlers, in list order.
  void Initialize() override;
  // Three passes over the handlers: their hits, then their side hits, then their side-touch hits.
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // In binding order: general, mechanic, match, explosion, booster, rainbow-activated items.
  const std::vector<HitHandler*>& GetHitHandlers() const { return _hitHandlers; }

  // A handler opens and closes each of its groups.
  void BeginHitGroup() { _hitGroup.Clear(); }
  void EndHitGroup() { _hitGroup.Clear(); }

  // A hit of any type on the stack; a direct hit of a match or a rainbow spreads side hits, and one of no
  // cause, a match, an explosion or a rainbow side-touch hits, to the neighbours of a piece that propagates
  // them. patternKeySlot: where the matched piece flies to, or none. causeItem: the piece whose hit caused
  // this one, or none.
  void TryGenerateItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause, HitType hitType,
                               bool isPatternedMatch, Slot* patternKeySlot, const std::shared_ptr<Item>& causeItem);
  // Only region, presence and emptiness are tested; no side hits.
  void TryGenerateFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause, HitType hitType,
                                   bool isPatternedMatch, Slot* patternKeySlot);
  void TryGenerateMandatoryFullItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                            HitType hitType, bool isPatternedMatch, Slot* patternKeySlot);
  // As TryGenerateItemStackHit, applied `delay` seconds later; the neighbours' hits are delayed too unless
  // the delay is 0.
  void TryGenerateDelayedItemStackHit(const std::shared_ptr<ItemStack>& itemStack, HitCause hitCause,
                                      HitType hitType, float delay, const std::shared_ptr<Item>& causeItem);
  // Slots are not subject to the hit group.
  void TryGenerateSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots, HitCause hitCause,
                          HitType hitType);
  // Only the region is tested; no side hits.
  void TryGenerateSlotMandatoryFullHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots, HitCause hitCause,
                                       HitType hitType);
  void TryGenerateDelayedSlotHit(Slot* slot, const std::shared_ptr<SlotSet>& causeSlots, HitCause hitCause,
                                 HitType hitType, float delay);
  // Nothing for a missing or destroyed attachment.
  void TryGenerateDelayedAttachmentHit(const std::shared_ptr<SlotAttachment>& slotAttachment, float delay);

  // On the board in the current region, not empty, its top piece accepts the hit, and no tile of its slot
  // shields it from the cause.
  bool IsItemStackValidForHitting(const ItemStack* itemStack, HitType hitType, HitCause hitCause) const;
  // In the region, and no piece of its stack keeps hits from the slot (unless the top tile lets slot hits
  // through and no such piece is drawn at or above it).
  bool IsSlotValidForHitting(const Slot* slot) const;

 private:
  HitData::CheckedItemStacks& CheckedItemStacksOf(HitType hitType);
  bool IsItemStackValidForFullHitting(const ItemStack* itemStack) const;
  // Of a hit on a stack whose top piece that takes hits is `top`.
  static bool IsProperForAcceptingSideHit(const Item& top, HitType hitType, HitCause hitCause);
  static bool IsProperForAcceptingSideTouchHit(const Item& top, HitType hitType, HitCause hitCause);
  bool HasBlockage(const Slot& slot, Side side);
  bool HasAlreadyDirectHit(const std::shared_ptr<ItemStack>& itemStack) const;
  bool HasAlreadyDirectHit(Slot* slot) const;
  // The side and side-touch hits of a direct hit on the stack; delayed when `delay` is above 0.
  void SpreadItemStackHits(ItemStack& itemStack, Item& top, HitType hitType, HitCause hitCause, float delay);
  void SpreadSlotHits(Slot& slot, HitType hitType, HitCause hitCause, float delay);
  // Lists the stack as checked for the hit type; when it is valid for the hit (or the full hit) and the group lets
  // it in, its top piece that takes hits, else none.
  Item* TryEnterHitGroup(const std::shared_ptr<ItemStack>& itemStack, HitType hitType, HitCause hitCause,
                         bool forFullHit);
  // A slot hit record without sides to explode.
  std::shared_ptr<SlotHitData> NewSlotHit(Slot* slot, HitType hitType, HitCause hitCause,
                                          const std::shared_ptr<SlotSet>& causeSlots);
  // The set holding only the cell, the cause of the side hits it spreads.
  const std::shared_ptr<SlotSet>& CauseSetOf(Slot& slot);

  // The most sides a cell has neighbours on.
  static constexpr std::size_t MaxSides = 9;
  // Filled only as far as a spread's neighbours go.
  struct SpreadTarget {
    const std::shared_ptr<ItemStack>* stack;
    // The top piece that takes the hit, when the stack is on the board, whole and not empty; else none.
    const Item* top;
  };

  BoardBlockageManager* _boardBlockageManager = nullptr;
  // The walled sides of the cell whose neighbours were spread to last, read at its first look at a wall. Walls
  // only change when destroyed attachments are removed, never while hits are generated, so a cell's direct slot
  // hit and its stack's hit read them once; forgotten at every step.
  const Slot* _wallsOf = nullptr;
  unsigned _walled = 0;
  std::vector<HitHandler*> _hitHandlers;
  HitGroup _hitGroup;
  HitData* _hitData = nullptr;
  AddressTable<std::shared_ptr<SlotSet>> _singleCauseSets;
};

}  // namespace tilvane::board
