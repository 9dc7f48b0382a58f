// Small operations on cells shared by the board systems.
#pragma once
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class Slot;

class SlotUtils {
 public:
  // Exchanges the two cells' stacks (either may be empty) and moves each stack to its new cell's position.
  // No lock changes: callers lock before and unlock after.
  static void SwapItemStacks(Slot& slotA, Slot& slotB, const Action& onComplete = {});
};

}  // namespace tilvane::board
