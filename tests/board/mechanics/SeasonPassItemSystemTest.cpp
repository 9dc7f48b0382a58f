/*
 * Checks where season pass and reward pass pieces are placed at level start, when the system is
 * active, and how destroyed pieces are counted. Build writes the initial counts into the level and
 * fills a row with beads, a test then starts one or both passes and may swap some stacks, and
 * Start lets the system place its pieces. CellsWith reads the outcome back as a set of columns.
 * The order matters: passes and stacks have to be ready before Start.
 */
#include "board/mechanics/SeasonPassItemSystem.h"

#include <gtest/gtest.h>

#include <set>

#include "board/model/core/LevelEndingData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "live_events/season_pass/PassRig.h"

namespace tilvane::board {
namespace {

// A row of beads; the level's generation entries give the pass pieces' initial counts.
class SeasonPassItemSystemTest : public ::testing::Test {
 protected:
  SeasonPassItemSystemTest() {
    seasonPiece.isItemAddOn = rewardPiece.isItemAddOn = butterfly.isItemAddOn = true;
    auto& board = pipeline.board;
    // Both pass pieces are listed among the level's items, since no stack on the board holds one
    // beforehand.
    board.items.allItems.push_back(&board.OwnItemModel(seasonPiece));
    board.items.allItems.push_back(&board.OwnItemModel(rewardPiece));
  }
  void Build(std::int32_t width, std::int32_t seasonInitial, std::int32_t rewardInitial) {
    auto& board = pipeline.board;
    // One generation entry per pass piece, added before the board is finished; its initial value
    // is how many pieces to place.
    for (auto [type, initial] : {std::pair{ItemType::SeasonPassItem, seasonInitial}, {ItemType::RewardPassItem, rewardInitial}}) {
      ItemGenerationInfo info(type);
      info.initial = initial;
      board.level.itemsGenerationInfo.push_back(info);
    }
    board.Container().BindInterfacesAndSelfTo<SeasonPassItemSystem>().AsSingle();
    pipeline.AddBlock(width, 1);
    board.FinishBoard();
    for (int x = 0; x < width; ++x) pipeline.Put({x, 0}, {&bead});
  }
  void Start() { pipeline.Start<SeasonPassItemSystem>(); }
  using SeasonRig = live_events::testing::PassRig<live_events::SeasonPassManager>;
  using RewardRig = live_events::testing::PassRig<live_events::RewardPassManager>;
  // The passes run in the level's context (Main) once started.
  void RunSeasonPass() { ASSERT_TRUE(seasonRig.Start()); }
  void RunRewardPass() { ASSERT_TRUE(rewardRig.Start()); }
  // Columns are enough to name a cell because the board has one row. Two pieces in one stack count
  // as one cell, so the size of the set also shows that pieces were spread out.
  std::set<int> CellsWith(ItemType type) {
    std::set<int> cells;
    for (Slot* slot : pipeline.board.Slots().GetAllSlots())
      if (slot->CurrentItemStack)
        for (const auto& item : slot->CurrentItemStack->Items())
          if (item && item->Model()->itemType == type) cells.insert(slot->Coord.x);
    return cells;
  }

  testing::PipelineScope pipeline{6, 1};
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel seasonPiece = test::Plain(ItemType::SeasonPassItem);
  ItemModel rewardPiece = test::Plain(ItemType::RewardPassItem);
  ItemModel butterfly = test::Plain(ItemType::Butterfly);
  ItemModel box = test::Plain(ItemType::Box);
  SeasonRig seasonRig{pipeline.seasonPass, {app::CoreLevelContext::Main}};
  RewardRig rewardRig{pipeline.rewardPass, {app::CoreLevelContext::Main}};
};

// Three season pieces are configured as well, but that pass is not started, so none may appear. Of
// the four cells, 0 and 1 cannot take an add-on, which leaves exactly 2 and 3 for the two reward
// pieces.
TEST_F(SeasonPassItemSystemTest, TheRewardPassAlonePlacesItsPiecesOnDistinctStacksThatTakeOne) {
  Build(4, 3, 2);
  RunRewardPass();
  pipeline.Put({0, 0}, {&bead, &butterfly});  // already carries an add-on
  pipeline.Put({1, 0}, {&box});               // does not accept one
  ASSERT_TRUE(pipeline.board.Get<SeasonPassItemSystem>().IsSystemActiveInLevel());
  Start();
  EXPECT_EQ(CellsWith(ItemType::RewardPassItem), (std::set<int>{2, 3}));
  EXPECT_TRUE(CellsWith(ItemType::SeasonPassItem).empty());
}

// Two pieces are wanted but just cell 2 fits, so one is placed and the other is left out.
TEST_F(SeasonPassItemSystemTest, FewerFittingStacksPlaceFewerPieces) {
  Build(3, 0, 2);
  RunRewardPass();
  pipeline.Put({0, 0}, {&box});
  pipeline.Put({1, 0}, {&bead, &butterfly});
  Start();
  EXPECT_EQ(CellsWith(ItemType::RewardPassItem), (std::set<int>{2}));
}

// Six free stacks would hold all four configured pieces, so the absence of reward pieces is a
// matter of priority, not of room.
TEST_F(SeasonPassItemSystemTest, WithBothPassesRunningOnlySeasonPassPiecesArePlaced) {
  Build(6, 2, 2);
  RunSeasonPass();
  RunRewardPass();
  Start();
  EXPECT_EQ(CellsWith(ItemType::SeasonPassItem).size(), 2u);
  EXPECT_TRUE(CellsWith(ItemType::RewardPassItem).empty());
}

TEST_F(SeasonPassItemSystemTest, TheSystemRunsOnlyWhileAPassRunsInTheLevelsContext) {
  Build(2, 1, 1);
  auto& system = pipeline.board.Get<SeasonPassItemSystem>();
  EXPECT_FALSE(system.IsSystemActiveInLevel());
  // The contexts are changed on a rig that is already built, and the system must answer from their
  // current value each time it is asked.
  seasonRig.config.activeContexts = {app::CoreLevelContext::MedalRace};
  RunSeasonPass();
  EXPECT_FALSE(system.IsSystemActiveInLevel()) << "a Main level is not in the pass's contexts";
  seasonRig.config.activeContexts = {app::CoreLevelContext::Main};
  seasonRig.Data().SetIsAllSeasonPassItemsCollected(true);
  EXPECT_FALSE(system.IsSystemActiveInLevel()) << "every piece is collected";
  // Clearing the flag makes the system active again, which shows that the flag alone was holding
  // it back.
  seasonRig.Data().SetIsAllSeasonPassItemsCollected(false);
  EXPECT_TRUE(system.IsSystemActiveInLevel());
}

TEST_F(SeasonPassItemSystemTest, EachDestroyedPassPieceIsCounted) {
  Build(3, 1, 0);
  RunSeasonPass();
  Start();
  auto& ending = pipeline.board.Session<LevelEndingData>();
  auto& hits = pipeline.Hits();
  hits.Clear();
  // These items never stood on the board: the count is taken from the frame's destroyed items. The
  // bead between them must add to neither total.
  hits.DestroyedItems = {std::make_shared<Item>(seasonPiece, 1), std::make_shared<Item>(bead, 1),
                         std::make_shared<Item>(rewardPiece, 1)};
  pipeline.board.Get<SeasonPassItemSystem>().Update(1.0f / 60.0f);
  EXPECT_EQ(ending.NumberOfCollectedSeasonPassItems, 1);
  // The reward piece is counted although its pass is not running here.
  EXPECT_EQ(ending.NumberOfCollectedRewardPassItems, 1);
}

}  // namespace
}  // namespace tilvane::board
