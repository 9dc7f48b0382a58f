// The gravity questions other systems ask of a cell: can a falling item pass through it, does it stop the
// flow of the items above it, is the straight flow into it stopped, and may its piece slide sideways first.
#pragma once
#include <unordered_set>

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/data/ItemType.h"
#include "board/model/entities/Slot.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class GravityStraightFlowCalculator;
class Item;

class GravitySystemHelper {
 public:
  void Inject(di::Injector& in);

  // The cell exists, is not closed to incoming items, holds no stack, is unlocked, and is crossable.
  [[nodiscard]] bool CanTileFallThrough(const Slot* slot) const {
    return slot && !IsIncomingBlocked(slot) && !slot->HasItemStack() && slot->IsFree() && IsCrossable(slot);
  }
  // The cell holds a piece that gravity does not move, cannot be crossed, or is closed to incoming items.
  [[nodiscard]] bool DoesBlockFlow(const Slot* slot) const {
    return !slot || HasBlockingItem(slot) || !IsCrossable(slot) || IsIncomingBlocked(slot);
  }
  // The cell holds a stack whose top piece gravity does not move.
  [[nodiscard]] static bool HasBlockingItem(const Slot* slot) {
    const ItemStack* stack = slot ? slot->CurrentItemStack.get() : nullptr;
    return stack && !stack->IsDepleted() && !stack->TopNonAddOn()->Model()->isAffectedByGravity;
  }
  // The cell exists and has no tile, or a top tile that holds items and lets them fall through.
  [[nodiscard]] static bool IsCrossable(const Slot* slot) {
    if (!slot) return false;
    if (!slot->HasAnyTile()) return true;
    const TileModel& top = *slot->TopTile()->Model();
    return top.canContainItem && top.allowTileFallThrough;
  }
  [[nodiscard]] bool IsStraightFlowStoppedFor(Slot* slot) const;

  // Kinds that slide sideways before their outgoing cell is reached; none unless a caller adds them.
  void SetSideFallPriorityFor(ItemType itemType) { _sideFallPriorities.insert(itemType); }
  [[nodiscard]] bool IsPrioritizeForSideFalling(const Item& item) const;
  [[nodiscard]] bool HasSideFallPriorities() const { return !_sideFallPriorities.empty(); }
  // The cell's top piece is such a kind and the cell's outgoing neighbour cannot be crossed.
  [[nodiscard]] bool CanSideFallConsideringPriority(const Slot* slot) const {
    return !_sideFallPriorities.empty() && SlidesFirst(slot);
  }

 private:
  [[nodiscard]] bool SlidesFirst(const Slot* slot) const;
  [[nodiscard]] bool IsIncomingBlocked(const Slot* slot) const {
    if (!_sessionGravityData) _sessionGravityData = &_sessionDataContainer->GetData<SessionGravityData>();
    // Most levels close no cell.
    const SlotSet& blocked = _sessionGravityData->IncomingBlockedSlots;
    return !blocked.empty() && blocked.contains(const_cast<Slot*>(slot));
  }

  SessionDataContainer* _sessionDataContainer = nullptr;
  // The level's gravity record, looked up on first use and kept (records live as long as their container).
  mutable SessionGravityData* _sessionGravityData = nullptr;
  GravityStraightFlowCalculator* _gravityStraightFlowCalculator = nullptr;
  std::unordered_set<ItemType> _sideFallPriorities;
};

}  // namespace tilvane::board
