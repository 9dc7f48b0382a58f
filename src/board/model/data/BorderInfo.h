// For one board cell, on which of its eight sides a neighbouring cell exists. The border drawing puts a border
// around every cell that is not surrounded on all sides.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board/model/data/SideMap.h"

namespace tilvane::board {

class BorderInfo {
 public:
  BorderInfo();

  // The eight sides in the order Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
  SideMap<bool> SidesFilled;

  // Marks one of the eight sides; Null and other values are ignored.
  void FillSide(Side side);
  void FillSE() { FillSide(Side::BottomRight); }
  void FillNE() { FillSide(Side::TopRight); }
  void FillSW() { FillSide(Side::BottomLeft); }
  bool IsAllEmpty() const { return FillCount() == 0; }
  std::int32_t FillCount() const;
};

}  // namespace tilvane::board
