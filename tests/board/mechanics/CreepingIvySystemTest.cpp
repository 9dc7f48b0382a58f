/*
 * Grows and strips a creeping ivy along a row of six cells and checks when the tail gets longer,
 * what stops it and what a hit does. The pot stands on x = 5 facing left, so its pieces appear on
 * x = 4, 3, 2 in turn. Frame writes the taps, hits and stability count for one step, then updates
 * the hit queue and the ivy. Start has to come before any Frame, as it also lays the first pieces.
 */
#include "board/mechanics/CreepingIvySystem.h"

#include <gtest/gtest.h>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"
#include "board_view/CreepingIvyPresentationHandler.h"

namespace tilvane::board {
namespace {

class RecordingIvyPresentation final : public board_view::CreepingIvyPresentationHandler {
 public:
  std::vector<std::size_t> animations;
  std::vector<const Item*> effects;
  // Stays at -1 until SetupPot is called, so an expected 2 also proves that the call was made.
  std::int32_t setupAnim = -1;
  void SetupPot(const Item&, std::int32_t animNumber) override { setupAnim = animNumber; }
  void UpdatePotAnimation(const Item&, std::size_t tailCount) override { animations.push_back(tailCount); }
  // The addresses are kept for counting and are not followed, so it does not matter if a piece is
  // gone by then.
  void PlayHitEffect(const Item& tail) override { effects.push_back(&tail); }
};

// A row of six cells; the pot stands at the right end facing left, beads on the other cells.
class CreepingIvySystemTest : public ::testing::Test {
 protected:
  CreepingIvySystemTest() {
    potModel.ignoreLayer = true;
    potModel.parentItemType = ItemType::CreepingIvy;
    auto& board = scope.board;
    board.items.allItems.push_back(&board.OwnItemModel(tailModel));
    di::DiContainer& c = board.Container();
    c.Bind<board::ICreepingIvyPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<CreepingIvySystem>().AsSingle();
    scope.AddBlock(6, 1);
    scope.board.FinishBoard();
    potStack = scope.Put({5, 0}, {&potModel});
    // The direction has to be set before Start, because the first pieces are laid then.
    Pot().Direction = Side::Left;
    for (int x = 0; x < 5; ++x) scope.Put({x, 0}, {&bead});
  }
  void Start() {
    scope.Start<MechanicHitActivationSystem, CreepingIvySystem>();
    System().OnBoardCreationComplete();
  }
  CreepingIvySystem& System() { return scope.board.Get<CreepingIvySystem>(); }
  Item& Pot() { return *potStack->Items().front(); }
  std::size_t Tail() { return System().TailOf(Pot()).size(); }
  // One frame: an optional move, hits on the given items, and the board's count of stable frames.
  void Frame(bool move, std::initializer_list<std::shared_ptr<Item>> hits, std::int32_t stableFrames = 0) {
    // Hits and taps are cleared by hand so that each frame holds just what its arguments say.
    scope.Hits().Clear();
    scope.board.Frame<UserActionData>().Clear();
    if (move) scope.board.Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    for (const auto& item : hits)
      scope.Hits().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(item, HitCause::Match, HitType::Side, nullptr));
    scope.board.Session<SessionStabilityData>().StabilityFrames = stableFrames;
    // Runs before the ivy, so hits the ivy queues in one frame come out in MechanicItemStacksToHit
    // during the next.
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    System().Update(1.0f / 60.0f);
  }
  // A move, then the board resting long enough for the ivy to grow.
  void QuietMove() {
    Frame(true, {});
    Frame(false, {}, 30);
  }
  Slot& At(int x) { return scope.board.Slots().Get({x, 0}); }

  testing::PipelineScope scope{6, 1};
  ItemModel potModel = test::Plain(ItemType::CreepingIvy, 3);
  ItemModel tailModel = test::Plain(ItemType::CreepingIvyTail);
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  RecordingIvyPresentation presentation;
  std::shared_ptr<ItemStack> potStack;
};

TEST_F(CreepingIvySystemTest, APotStartsWithItsLayerLessOneAndGrowsAfterAQuietMove) {
  Start();
  // The pot model has layer 3, and 3 - 1 = 2 gives both the starting animation and the number of
  // starting pieces.
  EXPECT_EQ(presentation.setupAnim, 2);
  ASSERT_EQ(Tail(), 2u);
  EXPECT_TRUE(At(4).CurrentItemStack->HasItemOfType(ItemType::CreepingIvyTail));
  EXPECT_TRUE(At(3).CurrentItemStack->HasItemOfType(ItemType::CreepingIvyTail));
  EXPECT_TRUE(At(3).CurrentItemStack->HasItemOfType(ItemType::BlueBead)) << "the ivy grows over the bead";

  Frame(true, {});
  // Ten stable frames are too few for growth, and a second move falls into the same wait.
  Frame(true, {}, 10);
  EXPECT_EQ(Tail(), 2u) << "not before the board has rested";
  Frame(false, {}, 30);
  EXPECT_EQ(Tail(), 3u) << "two moves before the board rested grow one piece";
  // A single entry: the two starting pieces did not report an animation, and the growth to three
  // did.
  EXPECT_EQ(presentation.animations, (std::vector<std::size_t>{3}));
  EXPECT_TRUE(At(2).CurrentItemStack->HasItemOfType(ItemType::CreepingIvyTail));
}

TEST_F(CreepingIvySystemTest, AHitOnAnyPieceTakesTheWholeTailAndStopsThatMovesGrowth) {
  Start();
  // Kept from before the hits, because the tail is empty after the first of them and the second
  // frame still needs its front piece.
  const auto tail = System().TailOf(Pot());
  Frame(true, {tail.back()});
  // Hits a piece that has already been taken, and the pot itself. The effects must still number
  // two, and the tail's two cells, queued in the frame before, now come out of the hit queue.
  Frame(true, {tail.front(), potStack->Items().front()});
  EXPECT_EQ(Tail(), 0u);
  EXPECT_EQ(presentation.effects.size(), 2u) << "each piece once";
  EXPECT_EQ(presentation.animations.back(), 0u);
  EXPECT_EQ(scope.Hits().MechanicItemStacksToHit.size(), 2u) << "every piece's cell is hit next frame";

  Frame(false, {}, 30);
  // The board has rested for the full 30 frames, so it is the hit that holds the growth back.
  EXPECT_EQ(Tail(), 0u) << "a hit pot does not grow after that move";
  QuietMove();
  EXPECT_EQ(Tail(), 1u);
}

TEST_F(CreepingIvySystemTest, GrowthStopsAtABlockingOrLockedCellAndPassesItsOwnPieces) {
  // Locked before Start, so the pot, which would lay pieces on x = 4 and 3, gets no further than x
  // = 4.
  At(3).CurrentItemStack->Lock(LockCause::Gravity);
  Start();
  EXPECT_EQ(Tail(), 1u) << "the locked cell stops the start";
  At(3).CurrentItemStack->Unlock();
  // The growth steps over the ivy's own piece on x = 4 and lands on the freed x = 3.
  QuietMove();
  ASSERT_EQ(Tail(), 2u);
  EXPECT_TRUE(At(3).CurrentItemStack->HasItemOfType(ItemType::CreepingIvyTail));

  ItemModel blocker = test::Plain(ItemType::Box);
  blocker.blocksCreepingIvyPropagation = true;
  scope.Put({2, 0}, {&blocker});
  QuietMove();
  EXPECT_EQ(Tail(), 2u);
}

TEST_F(CreepingIvySystemTest, APotGoneFromTheBoardGrowsNoIvy) {
  Start();
  // Empties the pot's cell while potStack still owns the stack, so Pot and Tail can go on being
  // used. The two starting pieces must be dropped as well.
  At(5).SetCurrentItemStack(nullptr);
  QuietMove();
  EXPECT_EQ(Tail(), 0u);
}

TEST(CreepingIvyPresentationTest, APotTurnsAQuarterPastItsDirection) {
  ItemModel model = test::Plain(ItemType::CreepingIvy, 3);
  auto stack = ItemStack::CreateItemStack(std::vector<const ItemModel*>{&model});
  Item& pot = *stack->Items().front();
  // Each angle is that of the side, counted from Right, plus 90: Top is 90 + 90 = 180. Bottom
  // gives 270 + 90 = 360 and is not folded back to 0.
  const std::pair<Side, float> cases[] = {{Side::Right, 90.0f}, {Side::Top, 180.0f}, {Side::Left, 270.0f}, {Side::Bottom, 360.0f}};
  for (const auto& [side, angle] : cases) {
    pot.Direction = side;
    EXPECT_FLOAT_EQ(board_view::CreepingIvyPresentationHandler::PotAngle(pot), angle);
  }
}

}  // namespace
}  // namespace tilvane::board
