/*
 * Checks how a clown hat loses a layer when hit, grows one back after a move that left it alone,
 * and leaves the board when emptied. Each simulated frame fills in the moves, hits and
 * stable-frame count by hand, then updates the mechanic queue and ClownSystem in that order. Layer
 * changes and flights are read from a recording presentation, and goal counts from the target
 * trackers. Hats are placed before Start, which creates the trackers and raises the region change.
 */
#include "board/mechanics/ClownSystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/ClownPresentationHandler.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

class RecordingClownPresentation final : public board_view::ClownPresentationHandler {
 public:
  std::vector<std::pair<std::int32_t, std::int32_t>> layerChanges;
  std::vector<std::function<void()>> flights;
  void ChangeItemLayer(const Item& item, std::int32_t before, std::int32_t after) override {
    layerChanges.emplace_back(before, after);
    // The real handler still runs after the recording, so a test with an attached view can also
    // check the animations it plays.
    ClownPresentationHandler::ChangeItemLayer(item, before, after);
  }
  void PlayToTargetAnimation(const Item&, const TargetTracker*, std::function<void()> onComplete) override {
    // The base method is not called: the flight stays open until the test runs the stored
    // callback.
    flights.push_back(std::move(onComplete));
  }
};

class ClownSystemTest : public ::testing::Test {
 protected:
  ClownSystemTest() {
    di::DiContainer& c = scope.Container();
    c.Bind<board::IClownPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<ClownSystem>().AsSingle();
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
  }
  std::shared_ptr<Item> PutHat(Int2 coord, std::int32_t layer) {
    const ItemModel* models[] = {&hatModel};
    auto stack = ItemStack::CreateItemStack(models);
    scope.Slots().Get(coord).SetCurrentItemStack(stack);
    std::shared_ptr<Item> hat = stack->Items().front();
    // Sets the starting layer without going through the presentation, so layerChanges holds only
    // what happens during play.
    hat->ImplicitChangeLayer(layer);
    return hat;
  }
  void Start(std::vector<TargetData> goals = {}) {
    // Goals must be in the level before GenerateTargets makes the trackers from them. The region
    // change is raised last, when both systems have been initialised.
    scope.level.nonRegionSpecificTargets = std::move(goals);
    scope.Get<TargetManager>().GenerateTargets();
    scope.Get<MechanicHitActivationSystem>().Initialize();
    scope.Get<ClownSystem>().Initialize();
    scope.Session<GameplayEventsData>().OnRegionChange.Invoke(nullptr);
  }
  // One frame: an optional move, hits on the given hats, and the board's count of stable frames.
  void Frame(bool move, std::initializer_list<std::shared_ptr<Item>> hits, std::int32_t stableFrames = 0) {
    // Records are cleared at the start of a frame and not at its end, so a test can still read
    // MechanicItemStacksToHit after Frame returns.
    scope.Frame<HitData>().Clear();
    scope.Frame<UserActionData>().Clear();
    // An empty stack is enough, since a move is told by the presence of a tap.
    if (move) scope.Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    for (const auto& hat : hits)
      scope.Frame<HitData>().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(hat, HitCause::Match, HitType::Direct, nullptr));
    scope.Session<SessionStabilityData>().StabilityFrames = stableFrames;
    // The queue goes first, so a hit that ClownSystem asks for in this frame is passed on in the
    // next one.
    scope.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    scope.Get<ClownSystem>().Update(1.0f / 60.0f);
  }

  ItemModel hatModel = [] {
    ItemModel m = test::Plain(ItemType::ClownHat, 3);
    m.ignoreLayer = true;
    return m;
  }();
  // Declared before the scope so that it outlives the container, which is bound to this very
  // object.
  RecordingClownPresentation presentation;
  BoardTestScope scope{3, 1};
};

TEST_F(ClownSystemTest, AHatHitInAMoveDoesNotGrowAtItsEndButGrowsAfterTheNextQuietMove) {
  auto hat = PutHat({0, 0}, 3);
  testing::RecordedView view;
  view.AttachTo(*hat);
  Start();
  Frame(true, {hat});
  EXPECT_EQ(hat->Layer(), 2);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_3_to_2@0", "idle_2@0"}));

  Frame(false, {}, 30);
  EXPECT_EQ(hat->Layer(), 2) << "hit during this move";

  // A new move without a hit on the hat makes it eligible again. It waits at 29 stable frames and
  // grows from 2 to 3 at 30.
  Frame(true, {});
  Frame(false, {}, 29);
  EXPECT_EQ(hat->Layer(), 2) << "the board has not settled yet";
  Frame(false, {}, 30);
  EXPECT_EQ(hat->Layer(), 3);
  EXPECT_EQ(view.player.played.back(), "idle_3@0");
  // Another quiet move ends with the hat already at 3, so it has nothing to gain.
  Frame(true, {});
  Frame(false, {}, 30);
  EXPECT_EQ(hat->Layer(), 3) << "three layers at most";
}

TEST_F(ClownSystemTest, MovesMadeBeforeTheBoardSettlesGrowEachQuietHatOnce) {
  auto low = PutHat({0, 0}, 1);
  auto hit = PutHat({1, 0}, 2);
  Start();
  Frame(true, {});
  Frame(true, {});
  Frame(true, {hit});  // the last move before the board settles
  Frame(false, {}, 30);
  // A second settled frame with no move in between must not grow the hat again: after three moves,
  // low goes from 1 to 2 and not to 4.
  Frame(false, {}, 31);
  EXPECT_EQ(low->Layer(), 2);
  EXPECT_EQ(hit->Layer(), 1);
  // The hit's change from 2 to 1 comes first, in the frame of the move; the quiet hat grows only
  // once the board has settled.
  EXPECT_EQ(presentation.layerChanges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {1, 2}}));
}

TEST_F(ClownSystemTest, AnEmptiedHatLeavesWithAMechanicHitAndCountsItsClownWhileTheGoalIsOpen) {
  auto first = PutHat({0, 0}, 1);
  auto second = PutHat({1, 0}, 1);
  // The goal asks for one clown while two hats will be emptied, so counting the second would show
  // as -1.
  Start({{TargetItem::Clown, 1, 0}});
  TargetTracker* goal = scope.Get<TargetManager>().GetTargetTracker(TargetItem::Clown);
  Frame(true, {first});
  EXPECT_EQ(first->Layer(), 0);
  EXPECT_EQ(goal->TotalRemainingAmount(), 0);
  ASSERT_EQ(presentation.flights.size(), 1u);

  Frame(false, {second});
  EXPECT_EQ(scope.Frame<HitData>().MechanicItemStacksToHit.size(), 1u) << "the first hat's hit, one frame later";
  EXPECT_EQ(goal->TotalRemainingAmount(), 0) << "the goal is reached: the second clown is not counted";
  EXPECT_EQ(presentation.flights.size(), 1u);
  // The flight lands only now, though the goal was already at 0: the clown is counted when the hat
  // empties, not on arrival.
  presentation.flights.front()();

  // The emptied hats are no longer grown.
  Frame(true, {});
  Frame(false, {}, 30);
  EXPECT_EQ(first->Layer(), 0);
  EXPECT_EQ(second->Layer(), 0);
}

TEST_F(ClownSystemTest, WithoutAClownGoalAnEmptiedHatStillLeavesButNothingFlies) {
  auto hat = PutHat({0, 0}, 1);
  Start();
  Frame(false, {hat});
  // This empty frame is needed because the request made in the frame before is passed on only by
  // the next queue update.
  Frame(false, {});
  EXPECT_EQ(scope.Frame<HitData>().MechanicItemStacksToHit.size(), 1u);
  EXPECT_TRUE(presentation.flights.empty());
}

TEST(ClownPresentationHandlerTest, AViewWithoutTheTransitionKeepsItsLook) {
  ItemModel model = test::Plain(ItemType::ClownHat, 2);
  Item hat(model, 2);
  testing::RecordedView view;
  view.AttachTo(hat);
  board_view::ClownPresentationHandler handler;
  handler.ChangeItemLayer(hat, 1, 2);
  // With this transition missing, neither it nor idle_3 is played, so the record below still ends
  // with idle_2 from the first change.
  view.player.missing.insert("transition_2_to_3");
  handler.ChangeItemLayer(hat, 2, 3);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_1_to_2@0", "idle_2@0"}));
}

}  // namespace
}  // namespace tilvane::board
