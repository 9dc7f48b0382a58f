// A hit request waiting for its delay, as the hit activation queues keep them: the seconds still to wait
// and the target, a slot or an item stack.
#pragma once
#include <memory>

namespace tilvane::board {

class ItemStack;
class Slot;

class DelayedObjectActionData {
 public:
  explicit DelayedObjectActionData(float delay) : Delay(delay) {}

  // Seconds still to wait.
  float Delay;
};

class DelayedSlotActionData : public DelayedObjectActionData {
 public:
  DelayedSlotActionData(board::Slot* slot, float delay) : DelayedObjectActionData(delay), Slot(slot) {}

  board::Slot* Slot;
};

class DelayedItemStackActionData : public DelayedObjectActionData {
 public:
  DelayedItemStackActionData(std::shared_ptr<board::ItemStack> itemStack, float delay)
      : DelayedObjectActionData(delay), ItemStack(std::move(itemStack)) {}

  std::shared_ptr<board::ItemStack> ItemStack;
};

}  // namespace tilvane::board
