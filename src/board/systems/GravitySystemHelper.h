// The gravity questions other systems ask of a cell: can a falling item pass through it, does it stop the
// flow of the items above it, is the straight flow into it stopped, and may its piece slide sideways first.
#pragma once
#include <unordered_set>

#include "board/model/data/ItemType.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class GravityStraightFlowCalculator;
class Item;
class SessionDataContainer;
class SessionGravityData;
class Slot;

class GravitySystemHelper {
 public:
  void Inject(di::Injector& in);

  // The cell exists, is not closed to incoming items, holds no stack, is unlocked, and is crossable.
  [[nodiscard]] bool CanTileFallThrough(const Slot* slot) const;
  // The cell holds a piece that gravity does not move, cannot be crossed, or is closed to incoming items.
  [[nodiscard]] bool DoesBlockFlow(const Slot* slot) const;
  // The cell holds a stack whose top piece gravity does not move.
  [[nodiscard]] static bool HasBlockingItem(const Slot* slot);
  // The cell exists and has no tile, or a top tile that holds items and lets them fall through.
  [[nodiscard]] static bool IsCrossable(const Slot* slot);
  [[nodiscard]] bool IsStraightFlowStoppedFor(Slot* slot) const;

  // Kinds that slide sideways before their outgoing cell is reached; none unless a caller adds them.
  void SetSideFallPriorityFor(ItemType itemType) { _sideFallPriorities.insert(itemType); }
  [[nodiscard]] bool IsPrioritizeForSideFalling(const Item& item) const;
  // The cell's top piece is such a kind and the cell's outgoing neighbour cannot be crossed.
  [[nodiscard]] bool CanSideFallConsideringPriority(const Slot* slot) const {
    return !_sideFallPriorities.empty() && SlidesFirst(slot);
  }

 private:
  [[nodiscard]] bool SlidesFirst(const Slot* slot) const;
  [[nodiscard]] bool IsIncomingBlocked(const Slot* slot) const;

  SessionDataContainer* _sessionDataContainer = nullptr;
  // The level's gravity record, looked up on first use and kept (records live as long as their container).
  mutable SessionGravityData* _sessionGravityData = nullptr;
  GravityStraightFlowCalculator* _gravityStraightFlowCalculator = nullptr;
  std::unordered_set<ItemType> _sideFallPriorities;
};

}  // namespace tilvane::board
