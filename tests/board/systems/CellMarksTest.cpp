#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/systems/CellMarks.h"

namespace tilvane::board {
namespace {

// Every marked cell in order, found the way the board's walks find them.
std::vector<std::size_t> Walk(const std::vector<std::uint8_t>& marks) {
  std::vector<std::size_t> found;
  for (std::size_t i = NextMarkedCell(marks, 0); i < marks.size(); i = NextMarkedCell(marks, i + 1)) found.push_back(i);
  return found;
}

TEST(CellMarksTest, AWalkFindsEveryMarkedCellInOrderAcrossWholeAndPartEights) {
  struct Case {
    std::size_t cells;
    std::vector<std::size_t> marked;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {5, {}},
      {81, {}},
      {81, {0}},
      {81, {7, 8}},
      {81, {15, 16, 63, 64}},
      {81, {72, 79, 80}},  // the last whole eight and the single cell after it
      {81, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {5, {4}},
      {12, {9}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> marks(c.cells, 0);
    for (std::size_t at : c.marked) marks[at] = 1;
    EXPECT_EQ(Walk(marks), c.marked) << c.cells << " cells";
  }
}

TEST(CellMarksTest, AMarkSetAheadOfTheWalkIsFoundOneClearedBehindItIsNot) {
  std::vector<std::uint8_t> marks(81, 0);
  marks[3] = 1;
  std::vector<std::size_t> found;
  for (std::size_t i = NextMarkedCell(marks, 0); i < marks.size(); i = NextMarkedCell(marks, i + 1)) {
    found.push_back(i);
    marks[i] = 0;
    if (i == 3) {
      marks[2] = 1;   // behind: left for the next walk
      marks[40] = 1;  // ahead, inside an eight that was all clear when the walk began
    }
  }
  EXPECT_EQ(found, (std::vector<std::size_t>{3, 40}));
  EXPECT_EQ(marks[2], 1);
}

}  // namespace
}  // namespace tilvane::board
