// The bomb shapes: for each cell offset from the bomb (x to the right, y upward), the straight sides from which
// the cell is hit. A side is listed when the neighbour on it belongs to the shape too, so walls on the rim's
// outer sides survive. Cells come in firing order: the bomb's own cell, then row by row from the bottom, each
// row from left to right; the double shape starts with the single one.
#pragma once
#include <span>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

struct ExplosionPatternCell {
  Int2 Offset;
  std::vector<Side> Sides;
};

class ExplosionPatterns {
 public:
  // |x| <= 2, |y| <= 2, |x| + |y| <= 3: 21 cells.
  static std::span<const ExplosionPatternCell> BombPattern();
  // |x| <= 3, |y| <= 3, |x| + |y| <= 4: 37 cells.
  static std::span<const ExplosionPatternCell> DoubleBombCombinationPattern();
};

}  // namespace tilvane::board
