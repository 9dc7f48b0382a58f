#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/systems/CellMarks.h"

namespace tilvane::board {
namespace {

// Every marked cell in order, found the way the board's walks find them.
std::vector<std::size_t> Walk(const CellMarks& marks) {
  std::vector<std::size_t> found;
  for (std::size_t i = marks.Next(0); i < marks.Size(); i = marks.Next(i + 1)) found.push_back(i);
  return found;
}

std::vector<std::size_t> Upto(std::size_t cells) {
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < cells; ++i) all.push_back(i);
  return all;
}

TEST(CellMarksTest, AWalkFindsEveryMarkedCellInOrderAcrossWholeAndPartWords) {
  struct Case {
    std::size_t cells;
    std::vector<std::size_t> marked;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {5, {}},
      {81, {}},
      {81, {0}},
      {81, {63, 64}},
      {81, {7, 8, 15, 16, 80}},  // the last cell, in a part word
      {64, {63}},
      {65, {64}},
      {130, {0, 65, 127, 128, 129}},
      {81, Upto(81)},
  };
  for (const Case& c : cases) {
    CellMarks marks;
    marks.Assign(c.cells, false);
    for (std::size_t at : c.marked) marks.Mark(at);
    EXPECT_EQ(Walk(marks), c.marked) << c.cells << " cells";
  }
  // Marking them all at once leaves the cells past the last one clear.
  for (std::size_t cells : {0u, 1u, 63u, 64u, 65u, 81u, 128u}) {
    CellMarks marks;
    marks.Assign(cells, true);
    EXPECT_EQ(Walk(marks), Upto(cells)) << cells << " cells";
    std::vector<std::size_t> taken;
    marks.TakeEach([&](std::size_t i) { taken.push_back(i); });
    EXPECT_EQ(taken, Upto(cells)) << cells << " cells, taken";
  }
}

TEST(CellMarksTest, AMarkSetAheadOfTheWalkIsFoundOneClearedBehindItIsNot) {
  CellMarks marks;
  marks.Assign(130, false);
  marks.Mark(3);
  std::vector<std::size_t> found;
  for (std::size_t i = marks.Next(0); i < marks.Size(); i = marks.Next(i + 1)) {
    found.push_back(i);
    marks.Unmark(i);
    if (i == 3) {
      marks.Mark(2);    // behind: left for the next walk
      marks.Mark(5);    // ahead in the word being walked
      marks.Mark(100);  // ahead, in a word that was all clear when the walk began
    }
  }
  EXPECT_EQ(found, (std::vector<std::size_t>{3, 5, 100}));
  EXPECT_TRUE(marks.IsMarked(2));
  EXPECT_FALSE(marks.IsMarked(3));
  EXPECT_FALSE(marks.IsMarked(100));
}

// Taking the marks visits them as the walk finds them, each once, and leaves none behind.
TEST(CellMarksTest, TakingTheMarksVisitsEachInOrderOnceAndClearsThem) {
  CellMarks marks;
  marks.Assign(130, false);
  const std::vector<std::size_t> marked = {0, 5, 63, 64, 100, 128, 129};
  for (std::size_t at : marked) marks.Mark(at);
  std::vector<std::size_t> taken;
  marks.TakeEach([&](std::size_t i) {
    EXPECT_FALSE(marks.IsMarked(i)) << "a cell's mark is cleared by its visit";
    taken.push_back(i);
  });
  EXPECT_EQ(taken, marked);
  EXPECT_TRUE(Walk(marks).empty());
  marks.TakeEach([&](std::size_t i) { ADD_FAILURE() << "visited " << i << " again"; });
}

}  // namespace
}  // namespace tilvane::board
