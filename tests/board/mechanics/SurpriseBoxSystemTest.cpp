/*
 * Drives the surprise box system on a small board and checks when a used-up box opens, where its
 * pieces land and when the target cells come free again. A test lays out the board with Start,
 * reports a box as used up with Finish, and gives the system one stable frame with Settle, in
 * which it picks and locks its targets. The trail then runs on the harness clock, while the
 * condition waiter that lets the piece land is stepped by Wait. The two clocks are separate, so a
 * test has to advance both before it looks at the target cells.
 */
#include "board/mechanics/SurpriseBoxSystem.h"

#include <gtest/gtest.h>

#include <utility>

#include "board/mechanics/ConditionWaiterSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

constexpr float TrailDuration = 0.3f;

// A 4x3 board of crates that take ice but cannot be replaced, with boxes and replaceable beads placed by each
// test: the only cells a piece may be made on are those beads.
class SurpriseBoxSystemTest : public tilvane::testing::HarnessTest {
 protected:
  SurpriseBoxSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"....", "....", "...."},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<board_view::TrailEffectsPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<ConditionWaiterSystem>().AsSingle();
                                                   c.BindInterfacesAndSelfTo<SurpriseBoxSystem>().AsSingle();
                                                 });
    // The tests run the harness for this time plus 0.05, so a trail started by Settle has ended
    // before the waiter is stepped.
    board->presentation.surpriseBoxTrailAnimationDuration = TrailDuration;
    ItemModel crate = test::Plain(ItemType::Box);
    crate.acceptsIce = true;
    crateModel = &board->OwnItemModel(crate);
    ItemModel bead = test::Bead(BeadColor::Red, ItemType::Bead);
    bead.canReplaceByOtherItems = bead.acceptsIce = true;
    beadModel = &board->OwnItemModel(bead);
    board->items.allItems.push_back(beadModel);
    ItemModel box = test::Plain(ItemType::SurpriseBox);
    // Finish reports a box through ItemsToDestroyManually, and this flag marks the model as one
    // that is destroyed by that route.
    box.hasManualDestruction = true;
    boxModel = &board->OwnItemModel(box);
    iceModel = &board->OwnItemModel(test::Plain(ItemType::Ice, 1, 20));
    board->items.allItems.push_back(iceModel);
    ItemModel blocker = test::Plain(ItemType::Rope);
    // Dropped on a target after it has been chosen, this stops the bead from being replaced
    // although the bead's own flag still allows it.
    blocker.blocksReplacingAnyItemInItemStack = true;
    blockerModel = &board->OwnItemModel(blocker);
    carpetModel = &board->OwnTileModel(test::TileOf(TileType::Carpet));
    board->items.allTiles.push_back(carpetModel);
    for (Slot* slot : board->Slots().GetAllSlots()) {
      board->Put(*slot, *crateModel);
      region.slotsCoord.push_back(slot->Coord);
    }
  }
  // Replaces crates with boxes and beads, then copies the region into the level. The sets must be
  // in the region before that copy, because later changes to the member would not reach the level.
  // The system is fetched last, when the board and the level are both filled.
  void Start(std::vector<Int2> boxes, std::vector<Int2> beads, std::vector<SurpriseBoxItems> sets) {
    for (Int2 c : boxes) board->Put(board->SlotAt(c), *boxModel);
    for (Int2 c : beads) board->Put(board->SlotAt(c), *beadModel);
    region.surpriseBoxesItems = std::move(sets);
    board->level.regions = {region};
    System();
  }
  SurpriseBoxSystem& System() { return board->System<SurpriseBoxSystem>(); }
  // The raw pointer from the stack is turned into an owning one for the hit data. The cell must
  // hold a stack with a box in it, since neither lookup is checked for null.
  std::shared_ptr<Item> BoxAt(Int2 c) { return board->StackAt(c)->GetItem(ItemType::SurpriseBox)->shared_from_this(); }
  // The box's layers are used up by a hit on a moving board; returns the box hits the system asked for.
  std::size_t Finish(Int2 c) {
    // StabilityFrames is left alone here, so the system sees a moving board and can only remember
    // that the box is done.
    board->Frame<HitData>().ItemsToDestroyManually.emplace_back(BoxAt(c));
    System().Update(0.02f);
    board->EndFrame();
    // The system's request reaches the frame's hit data through the activation system, and is
    // therefore counted after this update and not straight after the system's own.
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    const std::size_t hits = board->Frame<HitData>().MechanicItemStacksToHit.size();
    board->EndFrame();
    return hits;
  }
  // Stability is raised for a single update and put back to 0, so boxes finished later wait again
  // until the next call.
  void Settle() {
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // Steps the waiter alone. Trails and the unlock delay do not advance here; they need
  // harness.RunFor.
  void Wait(float seconds) { board->System<ConditionWaiterSystem>().Update(seconds); }
  std::vector<Int2> LockedByBox() {
    std::vector<Int2> locked;
    for (Slot* slot : board->Slots().GetAllSlots())
      if (slot->IsLockedBy(LockCause::SurpriseBox)) locked.push_back(slot->Coord);
    return locked;
  }
  // A cell without a stack counts as having no ice, which lets callers ask about any slot of the
  // board.
  bool HasIce(Int2 c) { return board->StackAt(c) && board->StackAt(c)->GetItem(ItemType::Ice); }

  std::unique_ptr<ExplosionTestBoard> board;
  Region region;
  const ItemModel* crateModel = nullptr;
  const ItemModel* beadModel = nullptr;
  const ItemModel* boxModel = nullptr;
  const ItemModel* iceModel = nullptr;
  const ItemModel* blockerModel = nullptr;
  const TileModel* carpetModel = nullptr;
};

// The last value is the number of cells the chunk covers, the target included. Zero stands for a
// fixed shape instead of an empty chunk, as the chunk test below shows.
SurpriseBoxItem Ice(int count) { return {ItemType::Ice, TileType::None, 1, count}; }
SurpriseBoxItem Carpet() { return {ItemType::None, TileType::Carpet, 1, 0}; }

TEST_F(SurpriseBoxSystemTest, OpensOnlyOnASettledBoardAndItsIceGrowsFromTheTargetStraightNeighboursFirst) {
  Start({{0, 0}}, {{1, 1}}, {{{Ice(3)}}});
  board->Put(board->SlotAt({2, 1}), *boxModel);  // Right of the target takes no ice
  EXPECT_EQ(Finish({0, 0}), 1u) << "the box is removed by its own hit";
  EXPECT_EQ(Finish({0, 0}), 0u) << "a box waiting to open is not hit twice";
  EXPECT_TRUE(LockedByBox().empty()) << "nothing opens while the board moves";

  Settle();
  // The lock is taken on the target as soon as the box opens, before the trail has arrived, so the
  // cell is reserved during the flight.
  EXPECT_EQ(LockedByBox(), (std::vector<Int2>{{1, 1}}));
  harness.RunFor(TrailDuration + 0.05);
  // The trail's end alone does not place the ice; the waiter has to run once more to find the
  // target ready.
  Wait(0.02f);
  EXPECT_TRUE(HasIce({1, 1}));
  EXPECT_TRUE(HasIce({1, 2})) << "Top";
  EXPECT_TRUE(HasIce({0, 1})) << "Left, Right being skipped";
  // With a count of 3 the target (1,1) is first, Top (1,2) second, Right (2,1) is passed over
  // without using up the count, and Left (0,1) is third. Bottom (1,0) comes after Left and gets
  // nothing.
  EXPECT_FALSE(HasIce({1, 0})) << "the chunk is full at three";
  EXPECT_TRUE(board->SlotAt({1, 1}).IsLockedBy(LockCause::SurpriseBox)) << "still locked just after";
  // The unlock is timed from the moment of landing, so it takes a further run of the harness
  // clock.
  harness.RunFor(SurpriseBoxSystem::UnlockDelay + 0.05);
  EXPECT_TRUE(board->SlotAt({1, 1}).IsFullyFree());
}

// The chunk's size: 1 covers the target alone, 0 the target and its four straight neighbours.
class SurpriseBoxIceChunkTest : public SurpriseBoxSystemTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SurpriseBoxIceChunkTest, CoversItsCountOfCells) {
  const auto [count, cells] = GetParam();
  // The box stands in a corner away from (1,1), so the target and its four neighbours are cells
  // that take ice, and a count of 0 can reach its full 5.
  Start({{3, 0}}, {{1, 1}}, {{{Ice(count)}}});
  Finish({3, 0});
  Settle();
  harness.RunFor(TrailDuration + 0.05);
  Wait(0.02f);
  int iced = 0;
  // HasIce gives a bool, which adds 1 for an iced cell and 0 for another.
  for (Slot* slot : board->Slots().GetAllSlots()) iced += HasIce(slot->Coord);
  EXPECT_EQ(iced, cells);
  EXPECT_TRUE(HasIce({1, 1}));
  EXPECT_FALSE(HasIce({2, 2})) << "no corner while a straight neighbour is left";
}

// Pairs are the count put in the set and the cells expected to be iced: 1 gives 1, and 0 gives 1 +
// 4 = 5.
INSTANTIATE_TEST_SUITE_P(Counts, SurpriseBoxIceChunkTest, ::testing::Values(std::pair{1, 1}, std::pair{0, 5}));

TEST_F(SurpriseBoxSystemTest, TwoBoxesOpenTogetherAndTilesGoOnlyOnBeads) {
  Start({{0, 0}, {3, 0}}, {{2, 2}, {3, 2}}, {{{Carpet()}}, {{Carpet()}}});
  Finish({0, 0});
  Finish({3, 0});
  Settle();
  // Two locked cells show that the boxes opened in the same stable frame and took different
  // targets, not the same bead twice.
  EXPECT_EQ(LockedByBox().size(), 2u);
  harness.RunFor(TrailDuration + 0.05);
  Wait(0.02f);
  EXPECT_TRUE(board->SlotAt({2, 2}).HasTile(TileType::Carpet));
  EXPECT_TRUE(board->SlotAt({3, 2}).HasTile(TileType::Carpet));
}

TEST_F(SurpriseBoxSystemTest, ABoxWithoutASetOpensToNothing) {
  Start({{0, 0}, {3, 0}}, {{1, 1}}, {{{Ice(1)}}});
  // Which box receives the single set is not fixed, so the contents are read first and the empty
  // box is picked from the answer.
  const bool firstHasSet = !System().ContentsOf(*BoxAt({0, 0})).empty();
  // Comparing the two flags for inequality means that exactly one box has contents.
  EXPECT_NE(firstHasSet, !System().ContentsOf(*BoxAt({3, 0})).empty()) << "one set for two boxes";
  Finish(firstHasSet ? Int2{3, 0} : Int2{0, 0});
  Settle();
  EXPECT_TRUE(LockedByBox().empty());
}

TEST_F(SurpriseBoxSystemTest, APieceThatMayJoinAStackIsAddedOverTheBeadAnyOtherReplacesIt) {
  ItemModel rope = test::Plain(ItemType::Rope, 1, 30);
  // The second flag allows the rope to join a stack that is already there; the bomb below is given
  // no such permission.
  rope.isItemAddOn = rope.canAddToExistingItemStackOnSurpriseBoxGeneration = true;
  board->items.allItems.push_back(&board->OwnItemModel(rope));
  Start({{0, 0}, {3, 0}}, {{1, 1}, {2, 1}},
        {{{SurpriseBoxItem{ItemType::Rope, TileType::None, 1, 0}}},
         {{SurpriseBoxItem{ItemType::Bomb, TileType::None, 1, 0}}}});
  Finish({0, 0});
  Finish({3, 0});
  Settle();
  harness.RunFor(TrailDuration + 0.05);
  Wait(0.02f);
  // Either bead may become the target of either box, so the pieces are counted over both cells.
  // One of each is required at the end, which also rules out a run where neither landed.
  int roped = 0, bombed = 0;
  for (Int2 c : {Int2{1, 1}, Int2{2, 1}}) {
    const ItemStack& stack = *board->StackAt(c);
    if (stack.GetItem(ItemType::Rope)) {
      ++roped;
      EXPECT_TRUE(stack.GetItem(ItemType::Bead)) << "the rope is tied round the bead " << c.ToString();
    }
    if (stack.GetItem(ItemType::Bomb)) {
      ++bombed;
      EXPECT_FALSE(stack.GetItem(ItemType::Bead)) << "the bomb takes the bead's place " << c.ToString();
    }
  }
  EXPECT_EQ(roped, 1);
  EXPECT_EQ(bombed, 1);
}

TEST_F(SurpriseBoxSystemTest, ATargetThatStaysTakenIsDroppedAndUnlockedAfterTenSeconds) {
  Start({{0, 0}}, {{1, 1}}, {{{SurpriseBoxItem{ItemType::Bomb, TileType::None, 1, 0}}}});
  Finish({0, 0});
  Settle();
  // This must follow Settle: the target is already chosen and locked, so the blocker spoils a
  // landing and not the choice.
  board->StackAt({1, 1})->AddItem(*blockerModel);  // something that blocks replacing lands on the target
  harness.RunFor(TrailDuration + 0.05);
  // Nine steps of one second stay below the limit of ten, so the system must still be holding the
  // cell.
  for (int s = 0; s < 9; ++s) Wait(1.0f);
  EXPECT_TRUE(board->SlotAt({1, 1}).IsLockedBy(LockCause::SurpriseBox));
  // The total is now 10.5 seconds, past the limit. The lock goes and the bomb is given up, not
  // placed late.
  Wait(1.5f);
  EXPECT_TRUE(board->SlotAt({1, 1}).IsFullyFree());
  EXPECT_FALSE(board->StackAt({1, 1})->GetItem(ItemType::Bomb));
}

}  // namespace
}  // namespace tilvane::board
