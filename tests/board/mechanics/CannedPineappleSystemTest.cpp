/*
 * Checks how CannedPineappleSystem keeps a can's layers and its rings in step. A fresh can has six
 * layers and three rings, and a ring leaves whenever a hit brings the layer down to 4, 2 or 0. A
 * move that settles without a hit on the can raises its layers again but never returns a ring, so
 * the two counts may drift apart until the next hit. Tests call Build first, then feed hits, moves
 * and settled steps through the helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/CannedPineappleSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CannedPineapplePresentationHandler.h"
#include "level_scene/TargetItemController.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// Counts the rings sent to the goal; the can's look goes through the real handler onto a recorded view.
class CountedPineapplePresentation final : public board_view::CannedPineapplePresentationHandler {
 public:
  // Called once for each ring sent off, with the number still in the can. The real handler runs
  // afterwards, so the animations and the arrival at the goal still happen.
  void HitPineapple(Item& item, const TargetTracker* tracker, std::int32_t remaining,
                    std::function<void()> onComplete) override {
    ringsLeftAfterFlights.push_back(remaining);
    CannedPineapplePresentationHandler::HitPineapple(item, tracker, remaining, std::move(onComplete));
  }
  std::vector<std::int32_t> ringsLeftAfterFlights;
};

// A 3x3 board of beads with a fresh six-layer can in the middle, and a pineapple goal of `goal` rings.
class CannedPineappleSystemTest : public tilvane::testing::HarnessTest {
 protected:
  // Not done in the constructor because each test picks its own goal.
  void Build(int goal) {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgr", "r.b", "gbr"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::ICannedPineapplePresentationHandler>()
                                                       .FromInstance(presentation);
                                                   c.BindInterfacesAndSelfTo<CannedPineappleSystem>().AsSingle();
                                                 });
    ItemModel model = test::Plain(ItemType::CannedPineapple, 6);
    // The layers are left to the system: Hit only records a hit and lowers nothing itself, yet the
    // tests see the layer fall.
    model.ignoreLayer = model.hasManualTargetHandling = true;
    model.acceptsDirectHit = model.acceptsSideHit = true;
    board->Put(board->SlotAt({1, 1}), board->OwnItemModel(model));
    can = board->StackAt({1, 1})->GetItem(ItemType::CannedPineapple)->shared_from_this();
    // The view is attached before Initialize so that the opening pose is recorded as well.
    view.AttachTo(*can);
    board->level.nonRegionSpecificTargets = {{TargetItem::CannedPineapple, goal, 0}};
    // Trackers exist only once the targets are generated, so this comes before the lookup, and the
    // tracker needs its controller before rings can fly to it.
    board->Get<TargetManager>().GenerateTargets();
    tracker = board->Get<TargetManager>().GetTargetTracker(TargetItem::CannedPineapple);
    tracker->SetTargetPresentationController(board->Get<level::TargetItemController::Factory>().Create(tracker));
    System().Initialize();
    System().OnRegionChange(nullptr);
  }
  CannedPineappleSystem& System() { return board->System<CannedPineappleSystem>(); }
  // One hit on the can; returns whether its stack was given this system's own hit.
  bool Hit() {
    board->Frame<HitData>().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(can, HitCause::Match, HitType::Side, nullptr));
    System().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    bool finished = false;
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToHit) finished |= stack.get() == can->Parent();
    board->EndFrame();
    return finished;
  }
  // The count is raised for one step only, so the hits and moves that follow happen on an
  // unsettled board.
  void Settle() {
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // A move without hits on the can, then the board settles.
  void MoveAndSettle() {
    // The tap gets its own frame before the board settles, so the system has a move to judge when
    // stability arrives.
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    System().Update(0.02f);
    board->EndFrame();
    Settle();
  }

  // Outlives the board, whose container refers to it, because members are destroyed in reverse
  // order.
  CountedPineapplePresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> can;
  RecordedView view;
  TargetTracker* tracker = nullptr;
};

TEST_F(CannedPineappleSystemTest, EverySecondHitTakesARingAndTheSixthEmptiesTheCan) {
  Build(5);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"pineapple_3@2"}));
  std::vector<bool> finished;
  for (int i = 0; i < 6; ++i) finished.push_back(Hit());
  EXPECT_EQ(finished, (std::vector<bool>{false, false, false, false, false, true}));
  // The layers run 5, 4, 3, 2, 1, 0, and the second, fourth and sixth hits each send a ring.
  EXPECT_EQ(presentation.ringsLeftAfterFlights, (std::vector<std::int32_t>{2, 1, 0}));
  // Three rings out of a goal of five leave two.
  EXPECT_EQ(tracker->TotalRemainingAmount(), 2);
  EXPECT_EQ(view.player.played.back(), "pineapple_0@2");
  EXPECT_EQ(static_cast<level::TargetItemController*>(tracker->GetTargetPresentationController())->PendingGatherings(), 0) << "headless rings land at once";
}

TEST_F(CannedPineappleSystemTest, AHalfHitLeftAloneForAMoveHeals) {
  Build(5);
  // The tap shares a frame with the first of the hits, so all three belong to this move.
  board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
  // The layers go 6, 5, 4, 3: one ring is gone and the second is half taken.
  for (int i = 0; i < 3; ++i) Hit();
  Settle();
  EXPECT_EQ(can->Layer(), 3) << "hit in the move that just settled";
  EXPECT_EQ(System().RemainingOf(*can), 2);

  view.player.played.clear();
  // This move left the can alone, so layer 3 rises to 4; the two remaining rings stay as they are.
  MoveAndSettle();
  EXPECT_EQ(can->Layer(), 4);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_3_to_4@0", "idle_4@0"}));
  // From an even layer the can rises by two, from 4 to 6, although it holds only two rings.
  MoveAndSettle();
  EXPECT_EQ(can->Layer(), 6) << "an even layer below the start rises too";

  // Two rings stand for at most four layers, so a hit at layer 6 goes straight to 4. The ring for
  // that step left long ago, and no second one is sent.
  Hit();
  EXPECT_EQ(can->Layer(), 4) << "the healed half-hit is taken back with the next";
  EXPECT_EQ(System().RemainingOf(*can), 2);
  EXPECT_EQ(presentation.ringsLeftAfterFlights.size(), 1u);
  Hit();
  EXPECT_EQ(can->Layer(), 3);
  // Layer 3 becomes 2, and that takes the second ring.
  Hit();
  EXPECT_EQ(System().RemainingOf(*can), 1);
  EXPECT_EQ(presentation.ringsLeftAfterFlights.size(), 2u);

  board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
  // Layer 2 becomes 1 within the move, which keeps the following Settle from healing it.
  Hit();
  Settle();
  EXPECT_EQ(can->Layer(), 1) << "a can hit during the move does not heal";
}

TEST_F(CannedPineappleSystemTest, AReachedGoalStillEmptiesTheCanWithoutRings) {
  Build(1);
  // The first ring, sent by the second hit, already fulfils the goal of one. The later hits still
  // lower the layers but send nothing.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Hit());
  EXPECT_TRUE(Hit());
  EXPECT_EQ(presentation.ringsLeftAfterFlights, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(tracker->IsTargetReached());
}

}  // namespace
}  // namespace tilvane::board
