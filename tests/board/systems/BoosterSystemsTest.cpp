/*
 * Puts booster targets straight into the frame's data, runs BoosterActivationSystem for an update
 * and checks what is spent, locked and hit. Two fakes take the outer ends: one records the
 * boosters consumed, the other keeps each strike's callback until the test calls LandAll. That
 * splits hammer and sledgehammer into two moments, the spending at the update and the slot hits at
 * the landing. The glove uses the real swap presentation and needs the harness's clock to finish.
 * Frame data has to be read before EndFrame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/BoosterActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BoosterPresentationHandler.h"
#include "board_view/SwapPresentationHandler.h"
#include "economy/shop/ResourceManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Keeps the order and number of the spent boosters and holds no amounts, so a test sees that one
// was consumed and not what is left.
class RecordedStock final : public economy::ResourceManager {
 public:
  void ConsumeBooster(app::ResourceType booster) override { spent.push_back(booster); }
  std::vector<app::ResourceType> spent;
};

// Keeps each strike until the test lets it land.
class HeldStrikes final : public board_view::BoosterPresentationHandler {
 public:
  void HandleHammerPresentation(Slot& slot, std::function<void()> onHit) override { held.push_back({&slot, std::move(onHit)}); }
  void HandleSledgehammerPresentation(Slot& slot, std::function<void()> onHit) override {
    held.push_back({&slot, std::move(onHit)});
  }
  void LandAll() {
    // The list is moved out before the callbacks run, so a callback that starts another strike
    // adds to held without disturbing this loop. The clear gives held a definite empty state,
    // which a moved-from vector does not promise.
    auto strikes = std::move(held);
    held.clear();
    for (auto& strike : strikes) strike.second();
  }
  std::vector<std::pair<Slot*, std::function<void()>>> held;
};

class BoosterSystemsTest : public tilvane::testing::HarnessTest {
 protected:
  // The container refers to the fixture's stock and strikes, so the board must go before the
  // fixture does. As a local of the test it does.
  std::unique_ptr<ExplosionTestBoard> Board(std::vector<std::string_view> rows = ExplosionTestBoard::NoThreeRows()) {
    return std::make_unique<ExplosionTestBoard>(std::move(rows), [this](di::DiContainer& c) {
      c.Bind<economy::ResourceManager>().FromInstance(stock);
      c.Bind<board::IBoosterPresentationHandler>().FromInstance(strikes);
      c.BindInterfacesAndSelfTo<board_view::SwapPresentationHandler>().AsSingle();
      c.BindInterfacesAndSelfTo<HammerBoosterSystem>().AsSingle();
      c.BindInterfacesAndSelfTo<SledgehammerBoosterSystem>().AsSingle();
      c.BindInterfacesAndSelfTo<GloveBoosterSystem>().AsSingle();
      c.BindInterfacesAndSelfTo<BoosterActivationSystem>().AsSingle();
    });
  }

  // The slot hits of the frame, by coordinate: delay and whether the hit spreads to all four sides.
  struct Hit {
    Int2 coord;
    float delay;
    std::size_t sides;
  };
  static std::vector<Hit> Hits(ExplosionTestBoard& board) {
    std::vector<Hit> hits;
    for (const auto& hit : board.Frame<FrameBoosterData>().SlotsToHit)
      hits.push_back({hit.HitData->Slot->Coord, hit.Delay, hit.HitData->SidesToExplode.size()});
    return hits;
  }
  // Returns the first hit on a cell. A second hit on the same cell would go unnoticed here, so the
  // sledgehammer test also compares the total number.
  static std::optional<Hit> HitAt(const std::vector<Hit>& hits, Int2 coord) {
    for (const Hit& hit : hits)
      if (hit.coord == coord) return hit;
    return std::nullopt;
  }

  RecordedStock stock;
  HeldStrikes strikes;
};

TEST_F(BoosterSystemsTest, TheSledgehammerHitsItsRowAndColumnOutwardsAndARocketBlockerEndsItsRay) {
  auto board = Board();
  ItemModel blocker = board->Bead(BeadColor::Red);
  blocker.isRocketBlocker = true;
  board->Put(board->SlotAt({3, 4}), board->OwnItemModel(blocker));
  board->Plant({0, 6}, ExplosionType::Bomb);
  auto& system = board->System<BoosterActivationSystem>();

  // The target lies in column 0, so there is no ray to the left and the test checks right, up and
  // down.
  board->Frame<FrameBoosterData>().SledgehammerTargets.push_back(&board->SlotAt({0, 4}));
  system.Update(0.02f);
  EXPECT_EQ(stock.spent, std::vector{app::ResourceType::LineBlastBooster});
  // Input stays locked from the update until the strike has landed, and no slot is hit before
  // that.
  EXPECT_TRUE(board->Session<SessionInputData>().IsLocked());
  ASSERT_EQ(strikes.held.size(), 1u);
  EXPECT_TRUE(Hits(*board).empty());

  strikes.LandAll();
  EXPECT_FALSE(board->Session<SessionInputData>().IsLocked());
  const auto hits = Hits(*board);
  const auto target = HitAt(hits, {0, 4});
  ASSERT_TRUE(target);
  EXPECT_FLOAT_EQ(target->delay, 0.0f);
  // The struck cell spreads its hit to four sides, the cells along the rays to two each.
  EXPECT_EQ(target->sides, 4u);

  struct Expected {
    Int2 coord;
    float delay;
  };
  // The delay grows by 0.05 per cell of distance. The blocker at distance 3 is still hit at 0.15
  // and then ends its ray. The bomb at distance 2 gets no slot hit but does not stop the ray, so
  // (0, 7) follows at 0.15.
  const std::vector<Expected> expected = {
      {{1, 4}, 0.05f}, {{2, 4}, 0.10f}, {{3, 4}, 0.15f},                   // right, up to the blocker
      {{0, 5}, 0.05f}, {{0, 7}, 0.15f}, {{0, 8}, 0.20f},                   // up, past the bomb
      {{0, 3}, 0.05f}, {{0, 2}, 0.10f}, {{0, 1}, 0.15f}, {{0, 0}, 0.20f},  // down
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.coord.ToString());
    const auto hit = HitAt(hits, e.coord);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->delay, e.delay, 1e-5f);
    EXPECT_EQ(hit->sides, 2u);
  }
  // Ten ray cells and the target make eleven hits, which also rules out duplicates.
  EXPECT_EQ(hits.size(), expected.size() + 1);
  for (Int2 beyond : {Int2{4, 4}, Int2{8, 4}, Int2{0, 6}}) EXPECT_FALSE(HitAt(hits, beyond)) << beyond.ToString();
  // The bomb is handed to explosion activation at once.
  const auto& explosives = board->Frame<ExplosionActivationData>().TargetItemStacksToCauses;
  ASSERT_EQ(explosives.size(), 1u);
  EXPECT_TRUE(explosives.begin()->first == board->StackAt({0, 6}));
}

TEST_F(BoosterSystemsTest, TheHammerIsSpentAtOnceAndStrikesOnlyAFreeSlotWithAnItem) {
  auto board = Board();
  board->SlotAt({5, 5}).Lock(LockCause::Gravity);
  auto& system = board->System<BoosterActivationSystem>();
  auto& targets = board->Frame<FrameBoosterData>().HammerTargets;
  // The locked slot stands in the middle of the list, so the test also shows that the target after
  // it is still handled. Two of three hammers are spent.
  targets = {&board->SlotAt({2, 2}), &board->SlotAt({5, 5}), &board->SlotAt({3, 3})};
  system.Update(0.02f);
  EXPECT_EQ(stock.spent.size(), 2u);
  ASSERT_EQ(strikes.held.size(), 2u);
  EXPECT_TRUE(board->StackAt({2, 2})->LockState.IsLockedBy(LockCause::Booster));
  strikes.LandAll();
  const auto hits = Hits(*board);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].coord, (Int2{2, 2}));
  EXPECT_EQ(hits[1].coord, (Int2{3, 3}));
  EXPECT_TRUE(board->Session<LevelData>().HasUsedBooster);

  // The next frame lets the stacks go.
  board->EndFrame();
  system.Update(0.02f);
  EXPECT_TRUE(board->StackAt({2, 2})->IsFree());
}

TEST_F(BoosterSystemsTest, ASledgehammerOnAnEmptySlotDoesNothing) {
  // The dot leaves the centre cell without an item, so the slot at (1, 1) exists but holds nothing
  // to strike.
  auto board = Board({"rgb", "g.r", "brg"});
  board->Frame<FrameBoosterData>().SledgehammerTargets.push_back(&board->SlotAt({1, 1}));
  board->System<BoosterActivationSystem>().Update(0.02f);
  EXPECT_TRUE(strikes.held.empty());
  EXPECT_TRUE(stock.spent.empty());
  EXPECT_FALSE(board->Session<SessionInputData>().IsLocked());
}

TEST_F(BoosterSystemsTest, InAnUnfinishedTutorialNothingIsSpentButTheStepIsDone) {
  auto board = Board();
  // Two steps with the current one at 0 make the tutorial unfinished. Using the booster moves it
  // to step 1 and still counts as use, although the stock is untouched.
  board->Get<LevelModel>().tutorialSteps.resize(2);
  auto& tutorial = board->Session<TutorialData>();
  tutorial.HasTutorial = true;
  board->Frame<FrameBoosterData>().HammerTargets.push_back(&board->SlotAt({1, 1}));
  board->System<BoosterActivationSystem>().Update(0.02f);
  EXPECT_TRUE(stock.spent.empty());
  EXPECT_EQ(tutorial.CurrentTutorialStep, 1);
  EXPECT_TRUE(board->Session<LevelData>().HasUsedBooster);
}

TEST_F(BoosterSystemsTest, TheGloveIsSpentWhenItsSwapCompletes) {
  auto board = Board();
  auto& system = board->System<BoosterActivationSystem>();
  const auto origin = board->StackAt({1, 1});
  const auto destination = board->StackAt({2, 1});
  board->Frame<FrameBoosterData>().GloveTargets.push_back(std::make_shared<RequestedSwapData>(origin, Side::Right));
  system.Update(0.02f);
  // Either state is accepted: the swap is still under way and holds the slot, or it has already
  // put the other stack there.
  EXPECT_TRUE(board->SlotAt({1, 1}).IsLockedBy(LockCause::Booster) || board->StackAt({1, 1}) == destination);
  // The frame is not closed in between, so the finished swap stays on its list for the checks
  // below. The limit of 600 keeps a swap that never completes from hanging the test.
  ASSERT_TRUE(harness.RunUntil([&] { return !board->Frame<FrameBoosterData>().ExecutedGloveSwaps.empty(); }, 600));
  EXPECT_EQ(board->StackAt({2, 1}), origin);
  EXPECT_EQ(board->StackAt({1, 1}), destination);
  EXPECT_EQ(stock.spent, std::vector{app::ResourceType::HandBooster});
  EXPECT_TRUE(board->SlotAt({1, 1}).IsFullyFree());
  const auto& swap = *board->Frame<FrameBoosterData>().ExecutedGloveSwaps.front();
  // The record names places and not stacks: its origin is still (1, 1), although the stack that
  // started there now lies at (2, 1).
  EXPECT_EQ(swap.OriginSlot, &board->SlotAt({1, 1}));
  EXPECT_EQ(swap.DestinationSlot, &board->SlotAt({2, 1}));
}

}  // namespace
}  // namespace tilvane::board
