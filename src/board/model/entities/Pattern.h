// One match, or one possible move, found by the matching and hint systems.
#pragma once
#include <memory>
#include <vector>

#include "board/model/data/PatternType.h"

namespace tilvane::board {

class ItemStack;
class Slot;

struct Pattern {
  PatternType type = PatternType::None;
  // The slot that receives a special piece; may be none.
  Slot* keyNode = nullptr;
  std::vector<std::shared_ptr<ItemStack>> itemStacks;
};

}  // namespace tilvane::board
