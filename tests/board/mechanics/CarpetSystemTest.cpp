#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/CarpetSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/model/entities/Tile.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/TileBorderPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// A 3x3 board with carpet on (1,1); (2,0) holds no piece and (0,2) lies under a tile that refuses carpet.
class CarpetSystemTest : public tilvane::testing::HarnessTest {
 protected:
  CarpetSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"brg", "gbr", "br."},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<board_view::TileBorderPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<CarpetSystem>().AsSingle();
                                                 });
    carpet = &board->OwnTileModel(test::TileOf(TileType::Carpet, 1, 3));
    board->items.allTiles.push_back(carpet);
    TileModel refusing = test::TileOf(TileType::Steam, 1, 41);
    refusing.blockCarpet = true;
    refusing.canContainItem = true;
    board->SlotAt({1, 1}).AddTile(*carpet);
    board->SlotAt({0, 2}).AddTile(board->OwnTileModel(refusing));
    System().OnBoardCreationComplete();
    System().OnRegionChange(nullptr);
  }
  CarpetSystem& System() { return board->System<CarpetSystem>(); }
  bool Carpeted(Int2 c) { return board->SlotAt(c).GetTile(TileType::Carpet) != nullptr; }
  // A hit on each cell with the given causes, of the given type on its piece.
  void Hit(std::vector<Int2> cells, std::vector<Int2> causes, HitType type) {
    HitData& hits = board->Frame<HitData>();
    SlotSet causeSlots;
    for (Int2 c : causes) causeSlots.insert(&board->SlotAt(c));
    for (Int2 c : cells) {
      Slot& slot = board->SlotAt(c);
      hits.SlotHitsToCauses.Add(&slot, causeSlots);
      if (slot.CurrentItemStack && slot.CurrentItemStack->GetColoredItem())
        hits.ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(
            slot.CurrentItemStack->GetColoredItem()->shared_from_this(), HitCause::Match, type, nullptr));
    }
    System().Update(0.02f);
    board->EndFrame();
  }

  // One step of direct hits, each on a cell with its one cause, applied in the order given.
  void HitInOrder(const std::vector<std::pair<Int2, Int2>>& cellsAndCauses) {
    HitData& hits = board->Frame<HitData>();
    for (const auto& [cell, cause] : cellsAndCauses) {
      Slot& slot = board->SlotAt(cell);
      hits.SlotHitsToCauses.Add(&slot, SlotSet{&board->SlotAt(cause)});
      hits.ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(
          slot.CurrentItemStack->GetColoredItem()->shared_from_this(), HitCause::ExplosiveItem, HitType::Direct, nullptr));
    }
    System().Update(0.02f);
    board->EndFrame();
  }

  std::unique_ptr<ExplosionTestBoard> board;
  const TileModel* carpet = nullptr;
};

TEST_F(CarpetSystemTest, AMatchTouchingCarpetCarpetsItsOtherCells) {
  Hit({{1, 0}, {1, 1}, {1, 2}}, {{1, 0}, {1, 1}, {1, 2}}, HitType::Direct);
  EXPECT_TRUE(Carpeted({1, 0}));
  EXPECT_TRUE(Carpeted({1, 2}));
  EXPECT_EQ(board->SlotAt({1, 1}).Tiles().size(), 1u) << "no second carpet where there is one";

  Hit({{0, 0}, {0, 1}}, {{0, 0}, {0, 1}}, HitType::Direct);
  EXPECT_FALSE(Carpeted({0, 0})) << "no carpeted cause, no spreading";
}

TEST_F(CarpetSystemTest, SideHitsSpreadOnlyToEmptyCellsAndRefusingTilesNeverTakeCarpet) {
  Hit({{2, 1}, {2, 0}}, {{1, 1}}, HitType::Side);
  EXPECT_FALSE(Carpeted({2, 1})) << "a side hit on a piece";
  EXPECT_TRUE(Carpeted({2, 0})) << "a cell without a piece";
  Hit({{0, 2}}, {{1, 1}}, HitType::Direct);
  EXPECT_FALSE(Carpeted({0, 2}));
}

// Carpet runs along a chain of causes within one step only where each link's cause was hit first: the step's
// cells are looked at in the order of their first hit, whatever their addresses.
TEST_F(CarpetSystemTest, AStepLooksAtItsHitCellsInTheOrderOfTheirFirstHit) {
  HitInOrder({{{1, 0}, {1, 1}}, {{0, 0}, {1, 0}},    // the carpeted link first: both cells are carpeted
              {{2, 2}, {1, 2}}, {{1, 2}, {1, 1}}});  // the carpeted link last: its cause comes too late
  EXPECT_TRUE(Carpeted({1, 0}));
  EXPECT_TRUE(Carpeted({0, 0})) << "its cause was carpeted earlier in the step";
  EXPECT_TRUE(Carpeted({1, 2}));
  EXPECT_FALSE(Carpeted({2, 2})) << "its cause was carpeted only after it was looked at";
}

}  // namespace
}  // namespace tilvane::board
