// The read-only rule book that swapping, matching, the hint search, shuffles and the glove booster consult
// before they act. Nothing here changes the board, and a missing slot, stack or neighbour answers false.
#pragma once
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class BoardBlockageManager;
class FrameDataContainer;
class Item;
class ItemStack;
class Slot;
class SlotContainer;
class UserActionData;

class BoardOperationsValidator {
 public:
  void Inject(di::Injector& in);

  // May the stack in the slot be swapped towards the side? Null tests only the slot itself.
  bool IsValidForSwapping(const Slot* slot, Side side);
  // Free, in the region being played, its top tile lets items in, and any stack it holds may move.
  // An empty slot is a valid swap partner; the input lock is not looked at here.
  bool IsSlotValidForSwapping(const Slot* target);
  bool IsItemStackValidForSwapping(const ItemStack* target);
  // False for a stack that was swapped in this frame.
  bool IsNotInSwapExecutionData(const ItemStack* itemStack);
  bool IsBlockedByBlockage(const Slot* slot, Side side) const;

  bool DoesMatch(const ItemStack* itemStack1, const ItemStack* itemStack2) const;
  bool DoesMatch(const Item* item1, const Item* item2) const;

  bool IsValidForHint(Int2 coord, bool hasFakeCoordFound) const;
  bool IsValidForHint(const Slot* slot, bool hasFakeCoordFound) const;
  bool IsValidForHint(const ItemStack* itemStack, bool hasFakeCoordFound) const;

 private:
  UserActionData& Actions();

  BoardBlockageManager* _boardBlockageManager = nullptr;
  FrameDataContainer* _frameDataContainer = nullptr;
  SlotContainer* _slotContainer = nullptr;
  UserActionData* _userActionData = nullptr;
};

}  // namespace tilvane::board
