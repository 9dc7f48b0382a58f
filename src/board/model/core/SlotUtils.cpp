/*
 * Trades the stacks of two cells, then sets the positions, then calls back if there is a callback.
 */
#include "board/model/core/SlotUtils.h"

#include "board/model/entities/Slot.h"

namespace tilvane::board {

void SlotUtils::SwapItemStacks(Slot& slotA, Slot& slotB, const Action& onComplete) {
  // Kept here because the next line replaces slotB's stack.
  std::shared_ptr<ItemStack> stackOfB = slotB.CurrentItemStack;
  slotB.SetCurrentItemStack(slotA.CurrentItemStack);
  slotA.SetCurrentItemStack(std::move(stackOfB));
  for (Slot* slot : {&slotA, &slotB})
    if (slot->CurrentItemStack) slot->CurrentItemStack->Position = slot->Position;
  if (onComplete) onComplete();
}

}  // namespace tilvane::board
