// The move the hint system hands to the hint presentation: the stacks to wiggle and the way each should move
// (Null wiggles in place), the stacks whose pieces glow, and the two slots of a combination frame (empty
// unless two explosives are to be swapped with each other).
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "board/model/data/Side.h"

namespace tilvane::board {

class ItemStack;
class Slot;

struct Hint {
  std::vector<std::pair<std::shared_ptr<board::ItemStack>, board::Side>> ItemStacksToMove;
  std::vector<std::shared_ptr<board::ItemStack>> ItemStacksToGlow;
  std::vector<board::Slot*> SlotsToShowBorder;

  bool IsEmpty() const { return ItemStacksToMove.empty() && ItemStacksToGlow.empty(); }
  void Clear() {
    ItemStacksToMove.clear();
    ItemStacksToGlow.clear();
    SlotsToShowBorder.clear();
  }
};

}  // namespace tilvane::board
