/*
 * Hits a single piece carrying three lollipops and checks which one is taken, how it is shown and
 * when the emptied piece itself is hit. Start builds the level with or without a lollipop goal,
 * which decides between a flight to the goal and an animation in place. Hit then plays one
 * quarter-second frame through the activation system and the lollipop system. The results are read
 * from the recorder, the goal's tracker and the frame's HitData.
 */
#include "board/mechanics/LollipopSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"
#include "board_view/LollipopPresentationHandler.h"

namespace tilvane::board {
namespace {

// Notes the position of each taken lollipop and still runs the real handler's animation code.
class RecordingLollipopPresentation final : public board_view::LollipopPresentationHandler {
 public:
  std::vector<std::pair<int, std::function<void()>>> flights;
  std::vector<int> matched;
  void PlayTargetAnimation(const Item& piece, BeadColor color, std::function<void()> onComplete) override {
    // The position is read before the base handler runs. The completion is kept here and the base
    // gets an empty one, so a flight never reports its landing unless a test runs the stored
    // function.
    flights.emplace_back(PositionOf(piece, color), std::move(onComplete));
    LollipopPresentationHandler::PlayTargetAnimation(piece, color, {});
  }
  void PlayMatchAnimation(const Item& piece, BeadColor color) override {
    matched.push_back(PositionOf(piece, color));
    LollipopPresentationHandler::PlayMatchAnimation(piece, color);
  }
};

// One lollipops piece on (1, 0) of a 3 x 1 row carrying green, yellow, green.
class LollipopSystemTest : public ::testing::Test {
 protected:
  LollipopSystemTest() {
    di::DiContainer& c = scope.board.Container();
    c.Bind<board::ILollipopPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<LollipopSystem>().AsSingle();
    scope.AddBlock(3, 1);
  }
  // The goal and the region's lollipops must be in the level before the board is finished and the
  // targets are generated, which is why this is not done in the constructor. The piece is put down
  // before the system hears that the board is complete.
  void Start(bool withGoal) {
    Region region;
    region.lollipopsData = {{{1, 0}, {BeadColor::Green, BeadColor::Yellow, BeadColor::Green}}};
    scope.board.level.regions = {region};
    if (withGoal) scope.board.level.nonRegionSpecificTargets = {{TargetItem::Lollipops, 3, 0}};
    scope.board.FinishBoard();
    stack = scope.Put({1, 0}, {&pieceModel});
    scope.board.Get<TargetManager>().GenerateTargets();
    System().OnBoardCreationComplete();
    scope.Start<MechanicHitActivationSystem, LollipopSystem>();
  }
  LollipopSystem& System() { return scope.board.Get<LollipopSystem>(); }
  Item& Piece() { return *stack->Items().front(); }
  // One frame with a hit of that cause on the piece, by a bead of that colour.
  void Hit(HitCause cause, BeadColor color = BeadColor::None) {
    scope.Hits().Clear();
    std::shared_ptr<Item> causeItem;
    // Without a colour the hit has no cause piece at all, as with the explosive hits below.
    if (color != BeadColor::None) {
      beads.push_back(test::Bead(color, ItemType::BlueBead));
      causeItem = ItemStack::CreateItemStack(std::vector<const ItemModel*>{&beads.back()})->Items().front();
    }
    scope.Hits().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(stack->Items().front(), cause, HitType::Side, causeItem));
    scope.board.Get<MechanicHitActivationSystem>().Update(0.25f);
    System().Update(0.25f);
  }

  testing::PipelineScope scope{3, 1};
  ItemModel pieceModel = test::Plain(ItemType::Lollipops, 1);
  // A deque, because adding a model must not move the earlier ones, whose addresses were given to
  // item stacks.
  std::deque<ItemModel> beads;
  RecordingLollipopPresentation presentation;
  std::shared_ptr<ItemStack> stack;
};

TEST_F(LollipopSystemTest, MatchesTakeTheirOwnColourAndTheGoalCountsThem) {
  Start(true);
  Hit(HitCause::Match, BeadColor::Yellow);
  ASSERT_EQ(presentation.flights.size(), 1u);
  EXPECT_EQ(presentation.flights[0].first, 1) << "the yellow one stands second";
  Hit(HitCause::Match, BeadColor::Red);
  EXPECT_EQ(presentation.flights.size(), 1u) << "no red lollipop to take";
  // No stored completion has run, so the goal drops from 3 to 2 when the yellow lollipop is taken,
  // not when it lands; the red hit changes nothing.
  EXPECT_EQ(scope.board.Get<TargetManager>().GetTargetTracker(TargetItem::Lollipops)->TotalRemainingAmount(), 2);
  // Of the two green ones the first, at position 0, is taken, which leaves the green one at the
  // end.
  Hit(HitCause::Match, BeadColor::Green);
  EXPECT_EQ(presentation.flights.back().first, 0);
  EXPECT_EQ(System().RemainingOf(Piece()), (std::vector<BeadColor>{BeadColor::Green}));
}

TEST_F(LollipopSystemTest, WithoutAGoalTakenLollipopsPlayInPlaceAndTheEmptiedPieceIsHitASecondLater) {
  Start(false);
  Hit(HitCause::ExplosiveItem);
  Hit(HitCause::ExplosiveItem);
  Hit(HitCause::ExplosiveItem);
  EXPECT_EQ(presentation.matched.size(), 3u);
  EXPECT_TRUE(presentation.flights.empty());
  EXPECT_TRUE(System().RemainingOf(Piece()).empty());
  EXPECT_EQ(Piece().Layer(), 0);
  // This fourth hit also moves the clock on by 0.25 s, which counts towards the delay measured
  // below.
  Hit(HitCause::ExplosiveItem);
  EXPECT_EQ(presentation.matched.size(), 3u) << "an emptied piece is no longer tracked";

  int frames = 0;
  // Only the activation system is stepped, so the delayed hit must already be waiting there. With
  // the 0.25 s above, two rounds mean at least 0.75 s; if ten rounds bring no hit, the loop gives
  // up and the next check fails.
  while (scope.Hits().MechanicSlotsToHit.empty() && frames++ < 10) {
    scope.Hits().Clear();
    scope.board.Get<MechanicHitActivationSystem>().Update(0.25f);
  }
  EXPECT_FALSE(scope.Hits().MechanicSlotsToHit.empty());
  EXPECT_GE(frames, 2) << "about a second after the last lollipop, not at once";
}

TEST(LollipopPresentationTest, ColoursNameTheirAttachments) {
  using H = board_view::LollipopPresentationHandler;
  // The exact strings matter, including the spelling "Lolipop".
  EXPECT_EQ(H::GetColorAttachmentName(BeadColor::Blue), "Lolipop Blue");
  EXPECT_EQ(H::GetColorAttachmentName(BeadColor::Pink), "Lolipop Pink");
  EXPECT_THROW(H::GetColorAttachmentName(BeadColor::None), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::board
