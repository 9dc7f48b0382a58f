/*
 * Builds the two bomb shapes from one rule, a square with its corners cut off, and hands them out
 * as spans. Each shape is computed on first use and kept in static storage, so the spans stay
 * valid for later calls and the cells must not be changed.
 */
#include "board/systems/ExplosionPatterns.h"

#include <cstdlib>

#include "board/model/data/SideUtil.h"

namespace tilvane::board {

namespace {

// With reach 2, the cell (2,1) is in because its sum is 3, while (2,2) is out; only the four
// corners of the 5x5 square are lost.
bool InShape(Int2 offset, int reach) {
  return std::abs(offset.x) <= reach && std::abs(offset.y) <= reach &&
         std::abs(offset.x) + std::abs(offset.y) <= reach + 1;
}

void AppendCell(std::vector<ExplosionPatternCell>& cells, Int2 offset, int reach) {
  ExplosionPatternCell cell{offset, {}};
  for (Side side : SideUtil::StraightSides)
    if (InShape(offset + SideUtil::ToInt2(side), reach)) cell.Sides.push_back(side);
  cells.push_back(std::move(cell));
}

bool Listed(const std::vector<ExplosionPatternCell>& cells, Int2 offset) {
  for (const ExplosionPatternCell& cell : cells)
    if (cell.Offset == offset) return true;
  return false;
}

// The centre first, then the rows of the inner shape, then (for the double) the cells the inner one lacks.
std::vector<ExplosionPatternCell> Build(int reach) {
  std::vector<ExplosionPatternCell> cells;
  AppendCell(cells, {0, 0}, reach);
  for (int inner = 2; inner <= reach; ++inner)
    for (int y = -inner; y <= inner; ++y)
      for (int x = -inner; x <= inner; ++x) {
        const Int2 offset{x, y};
        // Sides are tested against the full reach, not the inner one: (2,0) has no right side in
        // the single shape but has one in the double, where (3,0) belongs too.
        if (InShape(offset, inner) && !Listed(cells, offset)) AppendCell(cells, offset, reach);
      }
  return cells;
}

}  // namespace

std::span<const ExplosionPatternCell> ExplosionPatterns::BombPattern() {
  static const std::vector<ExplosionPatternCell> cells = Build(2);
  return cells;
}

std::span<const ExplosionPatternCell> ExplosionPatterns::DoubleBombCombinationPattern() {
  static const std::vector<ExplosionPatternCell> cells = Build(3);
  return cells;
}

}  // namespace tilvane::board
