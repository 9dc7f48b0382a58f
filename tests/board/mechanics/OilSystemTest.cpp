/*
 * Checks how oil spreads after moves, how a broken jar pours it and how the oil goal goes down.
 * Frame runs the jar system, the oil system and the end of the frame in that order, and Move,
 * Settle and ClearOil each set up one fact and then run such a frame. A move leaves a spread
 * pending, which the next settled frame or the next move carries out unless oil was cleared in
 * between. The last test covers the slot set on its own, without a board.
 */
#include "board/mechanics/OilSystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/OilJarSystem.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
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

// A 6x5 board of beads; both oil systems run in their board order, jar first.
class OilSystemTest : public tilvane::testing::HarnessTest {
 protected:
  OilSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(
        std::vector<std::string_view>{"brgbrg", "rgbrgb", "gbrgbr", "brgbrg", "rgbrgb"}, [](di::DiContainer& c) {
          c.BindInterfacesAndSelfTo<board_view::TileBorderPresentationHandler>().AsTransient();
          c.BindInterfacesAndSelfTo<OilJarSystem>().AsSingle();
          c.BindInterfacesAndSelfTo<OilSystem>().AsSingle();
        });
    oil = &board->OwnTileModel(test::TileOf(TileType::Oil, 1));
    board->items.allTiles.push_back(oil);
  }
  // Oil, goals and targets are in place before the oil system's two callbacks run, so the system
  // starts from the finished layout. A test that narrows the region has to do so before calling
  // this.
  void Start(std::vector<Int2> oils, std::vector<TargetData> goals = {}) {
    for (Int2 c : oils) board->SlotAt(c).AddTile(*oil);
    board->level.nonRegionSpecificTargets = std::move(goals);
    board->Get<TargetManager>().GenerateTargets();
    board->System<OilJarSystem>();
    Oil().OnBoardCreationComplete();
    Oil().OnRegionChange(nullptr);
  }
  OilSystem& Oil() { return board->System<OilSystem>(); }
  void Frame() {
    board->System<OilJarSystem>().Update(0.02f);
    Oil().Update(0.02f);
    // Ends the frame only after both updates, so that the oil system can still read what the jar
    // system recorded in the same frame.
    board->EndFrame();
  }
  void Move() {
    // An empty stack is enough here: these tests need a successful tap on record, not particular
    // items.
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    Frame();
  }
  void Settle() {
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    Frame();
    // Back to zero, so that the frames run by a later Move or ClearOil do not count as settled
    // too.
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // The cell must hold oil, since the tile found is used at once. The shared pointer is taken
  // before RemoveTile, which keeps the tile alive for the list of destroyed tiles.
  void ClearOil(Int2 coord) {
    Slot& slot = board->SlotAt(coord);
    std::shared_ptr<Tile> tile = slot.GetTile(TileType::Oil)->shared_from_this();
    slot.RemoveTile(tile.get());
    board->Frame<HitData>().DestroyedTiles.push_back(tile);
    Frame();
  }
  // Reads the oil from the board's cells, in the order of GetAllSlots, whereas KnownOrder reads
  // the oil system's own set. A test can thus check either the board or the system's bookkeeping.
  std::vector<Int2> OilCells() {
    std::vector<Int2> cells;
    for (Slot* slot : board->Slots().GetAllSlots())
      if (slot->HasTile(TileType::Oil)) cells.push_back(slot->Coord);
    return cells;
  }
  std::vector<Int2> KnownOrder() {
    std::vector<Int2> order;
    for (Slot* slot : Oil().OilSlots().Ordered()) order.push_back(slot->Coord);
    return order;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  TileModel* oil = nullptr;
};

TEST_F(OilSystemTest, AQuietMoveSpreadsOneOilOnceSettledToTheFirstFreeSideInsideTheRegion) {
  std::vector<Int2> region;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x <= 2; ++x) region.push_back({x, y});
  // The region covers x = 0 to 2, so the right neighbour of (2, 2), which is (3, 2), is out of
  // reach and the oil goes to (2, 3).
  board->Slots().SetCurrentRegionSlots(region);
  Start({{2, 2}});
  Move();
  EXPECT_EQ(OilCells(), (std::vector<Int2>{{2, 2}})) << "nothing before the board settles";
  Settle();
  EXPECT_EQ(OilCells(), (std::vector<Int2>{{2, 2}, {2, 3}})) << "Right lies outside the region; Top is next";
  Settle();
  EXPECT_EQ(OilCells().size(), 2u) << "once per move";
}

TEST_F(OilSystemTest, AMoveThatClearsOilSpreadsNothing) {
  Start({{2, 2}, {4, 4}});
  Move();
  // Clearing (4, 4) cancels the spread that the move before it left pending, so settling leaves
  // the single oil at (2, 2).
  ClearOil({4, 4});
  Settle();
  EXPECT_EQ(OilCells(), (std::vector<Int2>{{2, 2}}));

  // Starting from one oil, the first move leaves a spread pending, the second carries it out and
  // leaves its own, and settling carries out that one: 1, 2, 3 cells.
  Move();
  Move();  // the second move finds the first one quiet and spreads for it
  EXPECT_EQ(OilCells().size(), 2u);
  Settle();
  EXPECT_EQ(OilCells().size(), 3u);
}

TEST_F(OilSystemTest, OilHemmedInByOilBlockersAndTheEdgeDoesNotSpread) {
  ItemModel blocker = test::Plain(ItemType::Box);
  blocker.blocksOilSpread = true;
  const ItemModel& box = board->OwnItemModel(blocker);
  // Closed on all sides: (0, 0) has oil to its right and a box above, (1, 0) has oil to its left
  // and boxes to its right and above, and below both is the edge.
  Start({{0, 0}, {1, 0}});
  board->Put(board->SlotAt({2, 0}), box);
  board->Put(board->SlotAt({0, 1}), box);
  board->Put(board->SlotAt({1, 1}), box);
  Move();
  Settle();
  EXPECT_EQ(OilCells(), (std::vector<Int2>{{0, 0}, {1, 0}}));
}

TEST_F(OilSystemTest, ABrokenJarPoursOnItsExistingDryCellsAndLowersTheGoalByNineNextFrame) {
  Start({{5, 0}}, {{TargetItem::Oil, 20, 0}});
  board->Put(board->SlotAt({4, 0}), board->OwnItemModel(test::Plain(ItemType::OilJar)));
  board->Frame<HitData>().DestroyedItems.push_back(board->StackAt({4, 0})->Items().front());
  // The steps of Frame are run one by one here, because the tiles created by the jar have to be
  // looked at before the frame ends.
  board->System<OilJarSystem>().Update(0.02f);
  // The oil system sees the poured oil in the same frame, as the tiles just made.
  for (Int2 c : std::vector<Int2>{{4, 0}, {3, 0}, {4, 1}, {5, 1}, {3, 1}})
    EXPECT_TRUE(board->SlotAt(c).HasTile(TileType::Oil)) << c.ToString();
  // The 3x3 area around (4, 0) loses three cells below the edge, which leaves six; one already had
  // oil, so five tiles are made.
  EXPECT_EQ(board->Frame<CreatedObjectsData>().Tiles.size(), 5u) << "(5, 0) had oil already";
  Oil().Update(0.02f);
  board->EndFrame();
  TargetTracker* goal = board->Get<TargetManager>().GetTargetTracker(TargetItem::Oil);
  EXPECT_EQ(goal->TotalRemainingAmount(), 20);
  Frame();
  // The goal drops by nine whatever the number of tiles made: 20 - 9 = 11, although only five
  // cells were new.
  EXPECT_EQ(goal->TotalRemainingAmount(), 11);
  // The oil laid at the start and the five poured cells, each known once.
  EXPECT_EQ(KnownOrder().size(), 6u);
}

// Erasing leaves a gap instead of shifting the others. With a, b, c in places 0, 1, 2, erasing a
// and then c frees 0 and then 2; d takes 2, the last one freed, and e takes 0.
TEST(OilSlotSetTest, KeepsInsertionOrderAndReusesTheLastFreedPlaceFirst) {
  Slot a{{0, 0}}, b{{1, 0}}, c{{2, 0}}, d{{3, 0}}, e{{4, 0}};
  OilSlotSet set;
  for (Slot* s : {&a, &b, &c}) set.Insert(s);
  // A slot already in the set is refused and keeps its single place.
  EXPECT_FALSE(set.Insert(&b));
  set.Erase(&a);
  set.Erase(&c);
  set.Insert(&d);  // into c's place
  set.Insert(&e);  // into a's place
  EXPECT_EQ(set.Ordered(), (std::vector<Slot*>{&e, &b, &d}));
}

}  // namespace
}  // namespace tilvane::board
