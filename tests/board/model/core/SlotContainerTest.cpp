/*
 * Checks the board's slot container and the ordered slot set. The fixture registers 34 slots row
 * by row and finishes the board; the container tests then read cells by coordinate, try
 * registrations that must fail, and set a current region either from a coordinate list or through
 * the level data. The last test needs no board: it builds loose slots and watches the order in
 * which SlotSet walks them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/model/core/SlotSet.h"

#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

// A 7 x 5 board with a hole at (3, 2).
class SlotContainerTest : public ::testing::Test {
 protected:
  SlotContainerTest() : scope(7, 5) {
    for (std::int32_t y = 0; y < 5; ++y)
      for (std::int32_t x = 0; x < 7; ++x)
        if (!(x == 3 && y == 2)) scope.AddSlot({x, y});
    scope.FinishBoard();
  }
  testing::BoardTestScope scope;
};

TEST_F(SlotContainerTest, IndexerAnswersOnlyForCellsThatHoldASlot) {
  SlotContainer& slots = scope.Slots();
  // The first column and row past each edge, plus the hole, which lies within the bounds but has
  // no slot.
  const std::vector<Int2> nothing = {{-1, 0}, {slots.width, 0}, {0, slots.height}, {0, -1}, {3, 2}};
  for (Int2 coord : nothing) {
    EXPECT_EQ(slots[coord], nullptr) << coord.ToString();
    EXPECT_FALSE(slots.IsInRange(coord)) << coord.ToString();
    EXPECT_FALSE(slots.HasEntity(coord)) << coord.ToString();
  }
  ASSERT_NE(slots[Int2(6, 4)], nullptr);
  EXPECT_EQ(slots[Int2(6, 4)]->Coord, Int2(6, 4));
  EXPECT_TRUE(slots.IsInRange(6, 4));
  // Get throws for the hole, where the indexer above returns null.
  EXPECT_THROW(slots.Get({3, 2}), std::out_of_range);
}

TEST_F(SlotContainerTest, RegistrationRefusesTakenAndOutsideCells) {
  SlotContainer& slots = scope.Slots();
  EXPECT_THROW(slots.Add({1, 1}, std::make_unique<Slot>(Int2(1, 1))), std::invalid_argument);
  EXPECT_THROW(slots.Add({7, 0}, std::make_unique<Slot>(Int2(7, 0))), std::out_of_range);
  // Listing keeps the order of registration.
  const std::vector<Int2> coords = slots.GetCoords();
  // 7 * 5 - 1 cells: the two refused registrations left no entry behind.
  ASSERT_EQ(coords.size(), 34u);
  EXPECT_EQ(coords.front(), Int2(0, 0));
  EXPECT_EQ(coords[1], Int2(1, 0));
  EXPECT_EQ(coords.back(), Int2(6, 4));
  // Row 0 takes indices 0 to 6, so (0, 1) is 7 and (1, 1) is 8.
  EXPECT_EQ(slots.GetEntities()[8]->Coord, Int2(1, 1));
}

TEST_F(SlotContainerTest, BoardAndRegionBoxes) {
  SlotContainer& slots = scope.Slots();
  EXPECT_EQ(slots.BoardWidth, 7);
  EXPECT_EQ(slots.BoardHeight, 5);
  // 9 = 1 * 7 + 2, so row 1, column 2.
  EXPECT_EQ(slots.LinearIndexToCoord(9), Int2(2, 1));

  std::vector<Int2> region;
  for (std::int32_t y = 1; y <= 3; ++y)
    for (std::int32_t x = 2; x <= 5; ++x) region.push_back({x, y});
  slots.SetCurrentRegionSlots(region);
  // Columns 2 to 5 have their midpoint at 3.5, which comes out as 3. The centre may be a cell
  // without a slot, as here.
  EXPECT_EQ(slots.GetRegionCenter(), Int2(3, 2));
  // The size is the area of the box, 4 * 3, not the number of slots in it.
  EXPECT_EQ(slots.GetRegionSize(), 12);
  // The hole is skipped but the box still comes from the cells that exist.
  EXPECT_EQ(slots.GetCurrentRegionSlots().size(), 11u);
  EXPECT_EQ(slots.CurrentRegionMinWidth, 2);
  EXPECT_EQ(slots.CurrentRegionMaxHeight, 3);
  EXPECT_TRUE(slots.IsInRegionRange(2, 1));
  EXPECT_TRUE(slots.IsInRegionRange(slots[Int2(5, 3)]));
  EXPECT_FALSE(slots.IsInRegionRange(3, 2));  // inside the box, no cell
  EXPECT_FALSE(slots.IsInRegionRange(1, 1));
  EXPECT_FALSE(slots.IsInRegionRange(static_cast<const Slot*>(nullptr)));
}

TEST_F(SlotContainerTest, AnEmptyRegionHoldsNothing) {
  SlotContainer& slots = scope.Slots();
  // The only coordinate is the hole, so no slot is left to form a box and the size is 0, not 1.
  slots.SetCurrentRegionSlots({{3, 2}});
  EXPECT_TRUE(slots.GetCurrentRegionSlots().empty());
  EXPECT_EQ(slots.GetRegionSize(), 0);
  EXPECT_FALSE(slots.IsInRegionRange(0, 0));
}

TEST_F(SlotContainerTest, RegionFollowsTheLevelData) {
  Region region;
  region.slotsCoord = {{0, 0}, {1, 0}};
  // The level data keeps a pointer to this local, so it has to be alive when UpdateRegionSlots
  // reads it.
  scope.Session<LevelData>().CurrentRegion = &region;
  scope.Slots().UpdateRegionSlots();
  ASSERT_EQ(scope.Slots().GetCurrentRegionSlots().size(), 2u);
  EXPECT_EQ(scope.Slots().GetCurrentRegionSlots()[1]->Coord, Int2(1, 0));
}

TEST(SlotSetTest, AWalkGoesRowByRowWhereverTheCellsLive) {
  // Cells made out of the board's order, so that their addresses do not follow it.
  std::vector<std::unique_ptr<Slot>> cells;
  for (Int2 coord : {Int2(2, 1), Int2(0, 1), Int2(1, 0), Int2(2, 0), Int2(0, 0)})
    cells.push_back(std::make_unique<Slot>(coord));
  SlotSet set;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) set.insert(it->get());
  set.insert(nullptr);
  std::vector<Int2> walked;
  for (const Slot* slot : set)
    if (slot) walked.push_back(slot->Coord);
  EXPECT_EQ(walked, (std::vector<Int2>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));
  EXPECT_EQ(*set.begin(), nullptr) << "none comes first";

  // Two boards' cells at one coordinate are both kept.
  Slot other({1, 0});
  // Same coordinate as cells[2] but another object; an order by coordinate alone would refuse it
  // as a duplicate.
  EXPECT_TRUE(set.insert(&other).second);
  EXPECT_TRUE(set.contains(cells[2].get()));
}

}  // namespace
}  // namespace tilvane::board
