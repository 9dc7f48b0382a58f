// A swap the player asked for, and a swap whose animation has completed.
#pragma once
#include <memory>

#include "board/model/data/Side.h"

namespace tilvane::board {

class ItemStack;
class Slot;

struct RequestedSwapData {
  RequestedSwapData(std::shared_ptr<board::ItemStack> itemStack, Side direction)
      : ItemStack(std::move(itemStack)), Direction(direction) {}
  // The stack the player dragged, and where to.
  std::shared_ptr<board::ItemStack> ItemStack;
  Side Direction;
};

struct ExecutedSwapData {
  ExecutedSwapData(Slot* originSlot, Slot* destinationSlot)
      : OriginSlot(originSlot), DestinationSlot(destinationSlot) {}
  Slot* OriginSlot;
  Slot* DestinationSlot;
};

}  // namespace tilvane::board
