/*
 * Checks that a nest which has lost its last layer sends birds and is refilled for as long as the
 * bird goal is open. Start creates the goal, ties an icon to its tracker and initialises the
 * system, so it has to run before Empty, which lists the emptied nests and runs one Update. The
 * outcome is read from the tracker, the icon's pending gatherings, the nests' layers, the recorded
 * animations and the flights held back by the presentation.
 */
#include "board/mechanics/NestSystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/NestPresentationHandler.h"
#include "level_scene/TargetItemController.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

// Holds the birds' flights until the test lands them; the nest's own look goes through the real handler.
class HeldBirdsPresentation final : public board_view::NestPresentationHandler {
 public:
  std::vector<std::function<void()>> flights;
  void CreateBirds(const Item& nest, engine::Vector3 target, std::function<void()> onComplete) override {
    // One entry is stored per call, although a call stands for two birds. The completion is moved
    // here and the real handler gets an empty one, so the birds land only when the test runs the
    // entry.
    flights.push_back(std::move(onComplete));
    NestPresentationHandler::CreateBirds(nest, target, {});
  }
};

// Two two-layer nests side by side.
class NestSystemTest : public ::testing::Test {
 protected:
  NestSystemTest() {
    nestModel.hasManualDestruction = true;
    di::DiContainer& c = scope.Container();
    c.Bind<board::INestPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<NestSystem>().AsSingle();
    scope.AddBlock(0, 0, 2, 1);
    scope.FinishBoard();
    for (int x = 0; x < 2; ++x) {
      const ItemModel* models[] = {&nestModel};
      auto stack = ItemStack::CreateItemStack(models);
      scope.Slots().Get({x, 0}).SetCurrentItemStack(stack);
      nests[x] = stack->Items().front();
      views[x].AttachTo(*nests[x]);
    }
  }
  void Start(std::vector<TargetData> goals) {
    scope.level.nonRegionSpecificTargets = std::move(goals);
    scope.Get<TargetManager>().GenerateTargets();
    tracker = scope.Get<TargetManager>().GetTargetTracker(TargetItem::Bird);
    // Without a bird goal there is no tracker, and both pointers stay null. A test that starts
    // without goals must not read either of them.
    if (tracker) {
      goalIcon = static_cast<level::TargetItemController*>(scope.Get<level::TargetItemController::Factory>().Create(tracker));
      tracker->SetTargetPresentationController(goalIcon);
    }
    // Comes last, when the targets exist and the icon is already attached to the tracker.
    scope.Get<NestSystem>().Initialize();
  }
  // The nests' last layers are taken in one frame.
  void Empty(std::initializer_list<int> which) {
    HitData& hits = scope.Frame<HitData>();
    // This helper never ends the frame, so the records of an earlier call are dropped here;
    // otherwise the same nest would be listed twice.
    hits.Clear();
    for (int x : which) {
      nests[x]->SetLayer(0);
      // All nests are listed before the single Update, in the order given, which decides who is
      // served first when the goal runs out.
      hits.ItemsToDestroyManually.emplace_back(nests[x]);
    }
    scope.Get<NestSystem>().Update(1.0f / 60.0f);
  }

  ItemModel nestModel = test::Plain(ItemType::Nest, 2);
  // Declared before scope: members are destroyed in reverse order, so the presentation bound in
  // the container outlives it.
  HeldBirdsPresentation presentation;
  testing::RecordedView views[2];
  BoardTestScope scope{2, 1};
  std::shared_ptr<Item> nests[2];
  TargetTracker* tracker = nullptr;
  level::TargetItemController* goalIcon = nullptr;
};

TEST_F(NestSystemTest, AnEmptiedNestSendsTwoBirdsAndFillsAgainUntilTheGoalIsReached) {
  Start({{TargetItem::Bird, 3, 0}});
  Empty({0});
  // The goal is lowered when the birds set off, not when they land: 3 - 2 = 1 while the flight is
  // still held. The icon's pending gatherings cover the time in between.
  EXPECT_EQ(tracker->TotalRemainingAmount(), 1);
  EXPECT_EQ(goalIcon->PendingGatherings(), 2);
  EXPECT_EQ(nests[0]->Layer(), 2) << "back at its model's layers";
  EXPECT_EQ(views[0].player.played,
            (std::vector<std::string>{"transition_1_to_2@0", "transition_2_to_1@0", "idle_2@0"}));
  ASSERT_EQ(presentation.flights.size(), 1u);
  // Landing the one held flight settles both of its birds, taking the pending count from 2 to 0.
  presentation.flights[0]();
  EXPECT_EQ(goalIcon->PendingGatherings(), 0);

  Empty({0});
  EXPECT_TRUE(tracker->IsTargetReached()) << "two birds count even when one is needed";

  views[0].player.played.clear();
  // Empty itself sets the layer to 0, so the 0 expected next means that the system did not refill
  // the nest.
  Empty({0});
  EXPECT_EQ(nests[0]->Layer(), 0) << "left alone once the goal is reached";
  EXPECT_TRUE(views[0].player.played.empty());
  // One flight each from the first two times the nest was emptied; the third added none.
  EXPECT_EQ(presentation.flights.size(), 2u);
}

TEST_F(NestSystemTest, NestsEmptiedInOneFrameStopCountingOnceTheGoalIsReached) {
  // A goal of 2 is used up by the two birds of nest 0, so nest 1, handled later in the same
  // Update, already finds it reached.
  Start({{TargetItem::Bird, 2, 0}});
  Empty({0, 1});
  EXPECT_EQ(nests[0]->Layer(), 2);
  EXPECT_EQ(nests[1]->Layer(), 0) << "the goal was reached by the first nest of the frame";
  EXPECT_EQ(presentation.flights.size(), 1u);
}

TEST_F(NestSystemTest, WithoutABirdGoalNestsAreLeftEmpty) {
  Start({});
  Empty({0, 1});
  EXPECT_EQ(nests[0]->Layer(), 0);
  EXPECT_TRUE(presentation.flights.empty());
}

}  // namespace
}  // namespace tilvane::board
