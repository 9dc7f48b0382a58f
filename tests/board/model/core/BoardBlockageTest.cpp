/*
 * Checks how walls on the edges between cells block movement, how cells at the rim of the board
 * are linked to neighbours, and how a border record counts its filled sides. The fixture holds a 4
 * x 4 board full of cells. A test adds its walls first and then calls FinishBoard, after which
 * neighbours, borders and the BoardBlockageManager are asked. Walls belong to straight sides, and
 * a diagonal fall is judged from the straight edges around its corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/model/data/SideUtil.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

class BoardBlockageTest : public ::testing::Test {
 protected:
  BoardBlockageTest() : scope(4, 4) { scope.AddBlock(0, 0, 4, 4); }
  Slot& At(std::int32_t x, std::int32_t y) { return scope.Slots().Get({x, y}); }
  BoardBlockageManager& Blockage() { return scope.Get<BoardBlockageManager>(); }
  testing::BoardTestScope scope;
};

TEST_F(BoardBlockageTest, EdgeCellsHaveEmptyNeighboursAndUnfilledBorders) {
  scope.FinishBoard();
  const Slot& corner = At(0, 0);
  // The maps keep an entry for Side::Null and for sides without a neighbour, both holding a null
  // pointer, so even a corner counts 8 + 1 and 4 + 1 entries.
  EXPECT_EQ(corner.AdjacentSlots.Count(), 9u);
  EXPECT_EQ(corner.StraightAdjacentSlots.Count(), 5u);
  EXPECT_EQ(corner.SlantedAdjacentSlots.Count(), 5u);
  EXPECT_EQ(corner.AdjacentSlots.at(Side::Null), nullptr);
  EXPECT_EQ(corner.AdjacentSlots.at(Side::Left), nullptr);
  EXPECT_EQ(corner.AdjacentSlots.at(Side::BottomLeft), nullptr);
  EXPECT_EQ(corner.AdjacentSlots.at(Side::TopRight), &At(1, 1));
  EXPECT_EQ(corner.StraightAdjacentSlots.at(Side::Top), &At(0, 1));
  const BorderInfo& cornerBorder = scope.Slots().BoardersInfo.at({0, 0});
  // Cell (0, 0) has neighbours only at Top, Right and TopRight, hence 3 filled sides; (1, 1) is
  // surrounded and has 8.
  EXPECT_EQ(cornerBorder.FillCount(), 3);
  EXPECT_FALSE(cornerBorder.SidesFilled.at(Side::Bottom));
  EXPECT_EQ(scope.Slots().BoardersInfo.at({1, 1}).FillCount(), 8);
}

TEST_F(BoardBlockageTest, AWallClosesTheEdgeFromBothSidesUntilItGoes) {
  scope.AddWall({1, 1}, Side::Top);
  scope.FinishBoard();
  BoardBlockageManager& blockage = Blockage();
  EXPECT_TRUE(blockage.IsBlocked(&At(1, 1), Side::Top));
  // Top of (1, 1) and Bottom of (1, 2) are one edge, so a single AddWall has to show from both
  // cells.
  EXPECT_TRUE(blockage.IsBlocked(&At(1, 2), Side::Bottom));
  EXPECT_FALSE(blockage.IsBlocked(&At(1, 1), Side::Right));
  // Slanted sides are never walled, also on a walled cell.
  for (Side side : SideUtil::SlantedSides) EXPECT_FALSE(blockage.IsBlocked(&At(1, 1), side));
  EXPECT_FALSE(blockage.IsBlocked(&At(1, 1), Side::Null));
  EXPECT_FALSE(blockage.IsBlocked(nullptr, Side::Top));

  // The edge is opened again with one call for each of the two cells that share it.
  blockage.UpdateWallBlockageFor(&At(1, 1), Side::Top);
  blockage.UpdateWallBlockageFor(&At(1, 2), Side::Bottom);
  EXPECT_FALSE(blockage.IsBlocked(&At(1, 1), Side::Top));
  EXPECT_FALSE(blockage.IsBlocked(&At(1, 2), Side::Bottom));
}

TEST_F(BoardBlockageTest, AWallOnTheOuterEdgeClosesOnlyItsCell) {
  scope.AddWall({0, 2}, Side::Left);
  scope.FinishBoard();
  EXPECT_TRUE(Blockage().IsBlocked(&At(0, 2), Side::Left));
  EXPECT_FALSE(Blockage().IsBlocked(&At(1, 2), Side::Left));
}

TEST_F(BoardBlockageTest, ACellThatWasNotOnTheBoardIsAnError) {
  scope.FinishBoard();
  Slot stranger({9, 9});
  EXPECT_THROW(Blockage().IsBlocked(&stranger, Side::Top), std::out_of_range);
}

TEST_F(BoardBlockageTest, AWallOnASlantedSideIsALevelDataError) {
  scope.AddWall({1, 1}, Side::TopRight);
  // AddWall accepts the slanted side; the exception comes from FinishBoard.
  EXPECT_THROW(scope.FinishBoard(), std::invalid_argument);
}

// A fall from (1, 2) to the corner (2, 1) passes either through (1, 1) or through (2, 2).
TEST_F(BoardBlockageTest, ADiagonalFallNeedsOneOpenPathAroundTheCorner) {
  struct Wall {
    Int2 cell;
    Side side;
  };
  struct Case {
    const char* name;
    std::vector<Wall> walls;
    bool cannotFall;
  };
  // The path below crosses Bottom of (1, 2), then Right of (1, 1); the other crosses Right of (1,
  // 2), then Bottom of (2, 2). A fall is refused once each path has a wall on at least one of its
  // edges. The last case names the two second edges from the corner cell: Left of (2, 1) is Right
  // of (1, 1), and Top of (2, 1) is Bottom of (2, 2).
  const std::vector<Case> cases = {
      {"no walls", {}, false},
      {"only the path below is walled", {{{1, 2}, Side::Bottom}}, false},
      {"only the path to the right is walled", {{{1, 2}, Side::Right}}, false},
      {"both first edges walled", {{{1, 2}, Side::Bottom}, {{1, 2}, Side::Right}}, true},
      {"both second edges walled", {{{1, 1}, Side::Right}, {{2, 2}, Side::Bottom}}, true},
      {"one first and one second edge", {{{1, 2}, Side::Bottom}, {{2, 2}, Side::Bottom}}, true},
      {"walls of the corner cell", {{{2, 1}, Side::Left}, {{2, 1}, Side::Top}}, true},
  };
  for (const Case& c : cases) {
    // Each case gets its own board, so walls of earlier cases do not add up.
    testing::BoardTestScope board(4, 4);
    board.AddBlock(0, 0, 4, 4);
    for (const Wall& wall : c.walls) board.AddWall(wall.cell, wall.side);
    board.FinishBoard();
    const Slot& from = board.Slots().Get({1, 2});
    EXPECT_EQ(board.Get<BoardBlockageManager>().CanNotSideFallToSlanted(&from, Side::BottomRight), c.cannotFall)
        << c.name;
  }
  scope.FinishBoard();
  EXPECT_TRUE(Blockage().CanNotSideFallToSlanted(&At(1, 1), Side::Null));
}

TEST(BorderInfoTest, MarksOnlyTheEightSides) {
  BorderInfo info;
  EXPECT_TRUE(info.IsAllEmpty());
  info.FillSide(Side::Null);
  info.FillSide(static_cast<Side>(11));
  EXPECT_EQ(info.FillCount(), 0);
  info.FillSE();
  info.FillNE();
  info.FillSW();
  info.FillSide(Side::Top);
  info.FillSide(Side::Top);
  // Three corners plus Top make 4; the second FillSide(Top) adds nothing.
  EXPECT_EQ(info.FillCount(), 4);
  EXPECT_TRUE(info.SidesFilled.at(Side::BottomRight));
  for (Side side : SideUtil::AllSides) info.FillSide(side);
  EXPECT_EQ(info.FillCount(), 8);
}

}  // namespace
}  // namespace tilvane::board
