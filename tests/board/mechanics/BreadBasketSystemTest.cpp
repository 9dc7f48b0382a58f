/*
 * Checks the life of a bread basket: a first hit that opens it, then hits that each give a loaf,
 * and finally the hit it asks for on itself. Build sets up the board with or without a bread goal
 * and has to run first in a test. Hit and Move each feed BreadBasketSystem one frame; Hit also
 * steps the hit queue to see whether the basket is finished. The presentation keeps the loaves in
 * flight, so the goal's count and the display's pending gatherings can be checked separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/BreadBasketSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BreadBasketPresentationHandler.h"
#include "level_scene/TargetItemController.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// Holds each loaf's flight until the test lands it; the basket's look goes through the real handler.
class HeldBreadPresentation final : public board_view::BreadBasketPresentationHandler {
 public:
  void HitBreadBasket(Item&, const TargetTracker*, std::function<void()> onComplete) override {
    loaves.push_back(std::move(onComplete));
  }
  std::vector<std::function<void()>> loaves;
};

// A 3x3 board of beads with a closed three-layer bread basket in the middle.
class BreadBasketSystemTest : public tilvane::testing::HarnessTest {
 protected:
  void Build(bool withGoal) {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgr", "r.b", "gbr"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::IBreadBasketPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<BreadBasketSystem>().AsSingle();
                                                 });
    ItemModel model = test::Plain(ItemType::BreadBasket, 3);
    // Manual target handling leaves the counting to the system, so the goal falls by one for each
    // loaf and not when the basket is destroyed.
    model.ignoreLayer = model.hasManualTargetHandling = true;
    model.acceptsDirectHit = model.acceptsSideHit = true;
    model.relatedTargetItems = {TargetItem::Bread};
    board->Put(board->SlotAt({1, 1}), board->OwnItemModel(model));
    basket = board->StackAt({1, 1})->GetItem(ItemType::BreadBasket)->shared_from_this();
    view.AttachTo(*basket);
    // Has to be set before GenerateTargets, which makes the trackers from the level's goals.
    if (withGoal) board->level.nonRegionSpecificTargets = {{TargetItem::Bread, 5, 0}};
    board->Get<TargetManager>().GenerateTargets();
    tracker = board->Get<TargetManager>().GetTargetTracker(TargetItem::Bread);
    // Without a bread goal there is no tracker, and display stays null as well.
    if (tracker) {
      display = static_cast<level::TargetItemController*>(board->Get<level::TargetItemController::Factory>().Create(tracker));
      tracker->SetTargetPresentationController(display);
    }
    board->System<BreadBasketSystem>().Initialize();
  }
  // One hit on the basket; returns whether the basket's stack was given this system's own hit.
  bool Hit(HitCause cause, HitType type = HitType::Direct) {
    board->Frame<HitData>().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(basket, cause, type, nullptr));
    board->System<BreadBasketSystem>().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    bool finished = false;
    // Compares with the basket's own stack, so a hit queued for some other stack does not count as
    // finished.
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToHit) finished |= stack.get() == basket->Parent();
    board->EndFrame();
    return finished;
  }
  void Move() {
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    board->System<BreadBasketSystem>().Update(0.02f);
    board->EndFrame();
  }

  // Declared before board, so it is still there while the container that uses it is being
  // destroyed.
  HeldBreadPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> basket;
  RecordedView view;
  TargetTracker* tracker = nullptr;
  level::TargetItemController* display = nullptr;
};

TEST_F(BreadBasketSystemTest, OpensToItsFirstNonMatchHitAndGivesBreadFromTheNextMove) {
  Build(true);
  // Kept as the starting amount, so that the checks below depend only on how many loaves were
  // given.
  const std::int32_t goal = tracker->TotalRemainingAmount();
  Hit(HitCause::Match, HitType::Side);
  EXPECT_EQ(basket->Layer(), 3) << "a closed basket ignores matches";
  EXPECT_TRUE(view.player.played.empty());

  Hit(HitCause::ExplosiveItem);
  EXPECT_EQ(basket->Layer(), 2) << "opened: a layer and no loaf";
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_3_to_2@0", "idle_2@0"}));
  // The basket is open now, but the move that opened it has not ended, so this hit takes neither a
  // layer nor a loaf.
  Hit(HitCause::ExplosiveItem);
  EXPECT_EQ(basket->Layer(), 2) << "nothing more in the move that opened it";
  EXPECT_EQ(tracker->TotalRemainingAmount(), goal);
  EXPECT_TRUE(presentation.loaves.empty());

  // A new tap is what lets the opened basket give bread; the frames that passed between the hits
  // did not.
  Move();
  view.player.played.clear();
  // Once open, the basket accepts the kind of match it ignored while closed.
  EXPECT_FALSE(Hit(HitCause::Match, HitType::Side));
  EXPECT_EQ(basket->Layer(), 1);
  EXPECT_EQ(tracker->TotalRemainingAmount(), goal - 1);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_2_to_1@0", "idle_1@0"}));
  ASSERT_EQ(presentation.loaves.size(), 1u);
  // The goal has already dropped, but the display counts the loaf as pending until its flight
  // ends.
  EXPECT_EQ(display->PendingGatherings(), 1);
  presentation.loaves[0]();
  EXPECT_EQ(display->PendingGatherings(), 0);

  // No Move is needed before this hit, as the waiting applies only to the move that opened the
  // basket. The three layers thus give two loaves: 3 to 2 opens, 2 to 1 and 1 to 0 give bread.
  EXPECT_TRUE(Hit(HitCause::Match, HitType::Side)) << "the last loaf, then the basket's own hit";
  EXPECT_EQ(tracker->TotalRemainingAmount(), goal - 2);
  EXPECT_FALSE(Hit(HitCause::ExplosiveItem)) << "an empty basket takes nothing more";
  EXPECT_EQ(tracker->TotalRemainingAmount(), goal - 2);
}

TEST_F(BreadBasketSystemTest, WithoutABreadGoalBasketsStillEmptyAndGo) {
  Build(false);
  ASSERT_EQ(tracker, nullptr);
  // A booster opens the basket just as an explosion does, taking it from 3 to 2.
  Hit(HitCause::Booster);
  Move();
  Hit(HitCause::Match, HitType::Side);
  EXPECT_TRUE(Hit(HitCause::Match, HitType::Side));
  EXPECT_EQ(basket->Layer(), 0);
  // Layers are lost and the basket's own hit still comes, but the presentation is not called when
  // there is no goal to fly to.
  EXPECT_TRUE(presentation.loaves.empty()) << "no loaf flies";
}

}  // namespace
}  // namespace tilvane::board
