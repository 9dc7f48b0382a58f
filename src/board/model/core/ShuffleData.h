// One move of a shuffle: the item stack that moves and the cell it moves to.
#pragma once
#include <memory>

namespace tilvane::board {

class ItemStack;
class Slot;

struct ShuffleData {
  std::shared_ptr<ItemStack> Origin;
  Slot* Destination = nullptr;
};

}  // namespace tilvane::board
