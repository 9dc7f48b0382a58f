// The goal that counts beads of a colour.
#pragma once
#include "board/model/data/BeadColor.h"
#include "board/model/data/TargetItem.h"

namespace tilvane::board {

class TargetHelper {
 public:
  // Throws std::out_of_range for None and any value that is not a bead colour.
  static TargetItem GetTargetItemFromBeadColor(BeadColor color);
};

}  // namespace tilvane::board
