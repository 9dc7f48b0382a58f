// The description of board cells for views, read from a small board.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/model/data/ItemModel.h"
#include "board/model/data/LockCause.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/SlotData.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::Int2;
using board::Side;

class SlotDataTest : public testing::HarnessTest {
 protected:
  // Three columns by two rows, so x runs from 0 to 2, y from 0 to 1, and there are six cells.
  board::testing::BoardTestScope scope{3, 2};
};

TEST_F(SlotDataTest, EachCellIsDescribedWithWhatLiesOnItAndItsNeighboursAmongTheDescribedCells) {
  scope.AddBlock(0, 0, 3, 2);
  board::SlotAttachment& wall = scope.AddWall({1, 0}, Side::Top);
  // The attachment exposes its record as const, and the id has to be there before the cells are
  // described.
  const_cast<board::SlotAttachmentModel*>(wall.Model)->id = 7;
  scope.FinishBoard();
  board::SlotContainer& slots = scope.Slots();
  board::Slot& origin = slots.Get({0, 0});
  board::ItemModel red;
  red.isMatchable = true;
  red.color = board::BeadColor::Red;
  // The stack is built on the record the scope hands back, not on the local one.
  const board::ItemModel* pieces[] = {&scope.OwnItemModel(red)};
  origin.SetCurrentItemStack(board::ItemStack::CreateItemStack(pieces));
  board::TileModel carpet;
  carpet.tileType = board::TileType::Carpet;
  slots.Get({1, 0}).AddTile(scope.OwnTileModel(carpet));
  // Two separate locks: this one makes the cell count as locked, while the input lock on (0, 1)
  // closes it to touch alone.
  slots.Get({1, 0}).Lock(board::LockCause::Gravity);
  slots.Get({0, 1}).InputLockState.LockBy(board::LockCause::Tutorial);
  slots.Get({0, 1}).LandingType = board::LandingType::ExplicitHotdogLanding;
  slots.Get({0, 1}).FlowStatus = board::FlowStatus::Blocked;
  board::SlotAttachmentModel exitModel;
  exitModel.type = board::SlotAttachmentType::ExitPortal;
  // The coordinate is the portal's far end, reported later as the related slot, not the cell (1,
  // 1) it is attached to.
  exitModel.coord = {2, 1};
  slots.Get({1, 1}).Attach(std::make_shared<board::SlotAttachment>(exitModel));
  origin.Position = {1.5f, -2.0f};

  // Every cell but (2, 1): its neighbours are left out.
  std::vector<board::Slot*> described;
  // Five of the six cells are described, which makes (1, 1) a cell whose right neighbour exists on
  // the board but not in the set.
  for (board::Slot* slot : slots.GetAllSlots())
    if (slot->Coord != Int2{2, 1}) described.push_back(slot);
  const SlotDataSet set = SlotDataSet::Describe(described);
  ASSERT_EQ(set.Size(), 5u);
  EXPECT_EQ(set.Find({2, 1}), nullptr);

  const SlotData& first = *set.Find({0, 0});
  EXPECT_EQ(first.Position, (engine::Vector3{1.5f, -2.0f, 0.0f}));
  EXPECT_EQ(first.BeadColor, board::BeadColor::Red);
  EXPECT_EQ(first.Facade, nullptr) << "a board without views";
  SlotData* right = nullptr;
  ASSERT_TRUE(first.StraightAdjacentSlots.TryGetValue(Side::Right, right));
  // Compared by address: the neighbour is the entry in the set, so such pointers are good only as
  // long as the set lives.
  EXPECT_EQ(right, set.Find({1, 0})) << "neighbours are the set's own descriptions";

  const SlotData& walled = *set.Find({1, 0});
  EXPECT_TRUE(walled.HasCarpet);
  EXPECT_FALSE(walled.HasOil);
  EXPECT_TRUE(walled.IsLocked);
  EXPECT_TRUE(walled.HasWall);
  EXPECT_EQ(walled.SideToWallID, (std::map<Side, std::int32_t>{{Side::Top, 7}}));
  EXPECT_EQ(walled.BeadColor, board::BeadColor::None);

  const SlotData& corner = *set.Find({0, 1});
  EXPECT_FALSE(corner.IsInteractableInTutorial);
  EXPECT_TRUE(corner.IsLandingSlot);
  EXPECT_TRUE(corner.isBlockedInGravity);
  EXPECT_FALSE(corner.IsLocked) << "closed to touch only";

  const SlotData& exit = *set.Find({1, 1});
  EXPECT_TRUE(exit.HasPortal);
  EXPECT_FALSE(exit.PortalData.IsInPortal);
  EXPECT_EQ(exit.PortalData.RelatedSlotCoord, (Int2{2, 1}));
  SlotData* beyond = nullptr;
  // A neighbour outside the set is reported as absent, so a caller goes by the result of
  // TryGetValue.
  EXPECT_FALSE(exit.AdjacentSlots.TryGetValue(Side::Right, beyond)) << "(2, 1) is not described";
  // (0, 1) counts as plain here: its input lock and landing marks must not turn up as a portal or
  // a wall.
  for (const SlotData* plain : {set.Find({2, 0}), set.Find({0, 1})}) {
    EXPECT_FALSE(plain->HasPortal);
    EXPECT_FALSE(plain->HasWall);
    EXPECT_TRUE(plain->SideToWallID.empty());
  }
}

}  // namespace
}  // namespace tilvane::board_view
