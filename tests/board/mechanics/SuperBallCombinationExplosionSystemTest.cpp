#include "board/mechanics/SuperBallCombinationExplosionSystem.h"

#include <gtest/gtest.h>

#include <map>

#include "board/model/core/HitData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/SuperBallPresentationHandler.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

class RecordingSuperBallPresentation final : public board_view::SuperBallPresentationHandler {
 public:
  std::vector<bool> waves;
  void PlayEffect(const CombinationExplosionProcessingData&, bool isFirstExplosion) override {
    waves.push_back(isFirstExplosion);
  }
};

using testing::ExplosionTestBoard;

// Two super balls on (4,3) and (4,4) of a 9x9 board; waves ripple 0.05 s per cell after 0.2 s, 1 s apart.
class SuperBallCombinationExplosionSystemTest : public tilvane::testing::HarnessTest {
 protected:
  SuperBallCombinationExplosionSystemTest() {
    superBalls.SetEventState(true, {app::CoreLevelContext::Main}, 0, 0);
    board = std::make_unique<ExplosionTestBoard>(ExplosionTestBoard::NoThreeRows(), [this](di::DiContainer& c) {
      c.Bind<live_events::SuperBallManager>().FromInstance(superBalls);
      c.Bind<board::ISuperBallPresentationHandler>().FromInstance(presentation);
      c.BindInterfacesAndSelfTo<SuperBallCombinationExplosionSystem>().AsSingle();
    });
    board->animations.bombExplosionPropagationDelay = 0.05f;
    board->animations.doubleRainbowInitialDelay = 0.2f;
    board->animations.doubleSuperRainbowBallDelay = 1.0f;
    ball = test::Plain(ItemType::SuperRainbowBall);
    ball.isExplosive = ball.isSwappable = true;
    ball.explosionType = ExplosionType::SuperRainbowBall;
    board->Put(board->SlotAt({4, 3}), board->OwnItemModel(ball));
    board->Put(board->SlotAt({4, 4}), board->OwnItemModel(ball));
  }
  SuperBallCombinationExplosionSystem& System() { return board->System<SuperBallCombinationExplosionSystem>(); }
  bool HitThisFrame(Int2 coord) { return board->Frame<HitData>().SlotHitsToCauses.contains(&board->SlotAt(coord)); }
  void Step(float dt) {
    board->Frame<HitData>().SlotHitsToCauses.clear();
    System().Update(dt);
  }
  // A system step and an engine frame of the same length, so that the waves' completions run on time.
  void Tick(float dt) {
    Step(dt);
    harness.Frame(dt);
  }
  // A wall on one side of a cell, listed in the level under its id.
  SlotAttachment& AddWall(Int2 coord, Side side, std::int32_t id, bool isStatic) {
    WallAttachmentModel model;
    model.id = id;
    model.type = SlotAttachmentType::Wall;
    model.placementSide = side;
    model.isStatic = isStatic;
    model.slot1Coord = coord;
    model.slot1Side = side;
    board->level.walls.push_back(model);
    wallModels.push_back(std::make_unique<WallAttachmentModel>(model));
    auto wall = std::make_shared<SlotAttachment>(*wallModels.back());
    board->SlotAt(coord).Attach(wall);
    return *wall;
  }
  bool WallHit(const SlotAttachment& wall) {
    for (const DelayedSlotAttachmentHitData& hit : board->Frame<HitData>().DelayedSlotAttachmentsHitData)
      if (hit.HitData.SlotAttachment.get() == &wall) return true;
    return false;
  }

  live_events::SuperBallManager superBalls;
  RecordingSuperBallPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  ItemModel ball;
  std::vector<std::unique_ptr<WallAttachmentModel>> wallModels;
};

TEST_F(SuperBallCombinationExplosionSystemTest, TwoSwappedSuperBallsHitTheRegionInTwoWaves) {
  ASSERT_TRUE(System().IsSystemActiveInLevel());
  board->SlotAt({0, 0}).CurrentItemStack->LockState.LockBy(LockCause::Hit);
  board->Swap({4, 3}, {4, 4});
  Step(0.0f);
  EXPECT_TRUE(board->Frame<UserActionData>().ExecutedSwaps.empty()) << "claimed from explosion activation";
  EXPECT_EQ(presentation.waves, std::vector<bool>{true});
  EXPECT_TRUE(board->Session<SessionInputData>().IsLockedBy(LockCause::SuperBall));
  EXPECT_TRUE(board->SlotAt({4, 3}).IsLockedBy(LockCause::SuperBall));
  EXPECT_TRUE(board->SlotAt({4, 4}).IsLockedBy(LockCause::SuperBall));

  // (2,1) is five cells away: hit at 0.25 + 0.2 s.
  float elapsed = 0.0f;
  bool hitBefore = false;
  while (elapsed + 0.05f < 0.44f) {
    Step(0.05f);
    elapsed += 0.05f;
    hitBefore = hitBefore || HitThisFrame({2, 1});
  }
  EXPECT_FALSE(hitBefore);
  Step(0.05f);
  EXPECT_TRUE(HitThisFrame({2, 1}));
  for (int i = 0; i < 14; ++i) {
    Step(0.05f);
    EXPECT_FALSE(HitThisFrame({0, 0})) << "its stack was locked when the wave started";
  }
  EXPECT_EQ(presentation.waves, (std::vector<bool>{true, false})) << "the second wave 1 s after the first";
}

// The farthest cell, (0,0), is eight cells away: each wave lasts 0.2 + 0.4 s, and the second starts at 1 s.
TEST_F(SuperBallCombinationExplosionSystemTest, TheFirstWaveHoldsTheInputAndOnlyTheSecondWaveCountsTheGoal) {
  board->level.nonRegionSpecificTargets = {{TargetItem::RainbowRainbowCombination, 2, 0}};
  board->Get<TargetManager>().GenerateTargets();
  TargetTracker* goal = board->Get<TargetManager>().GetTargetTracker(TargetItem::RainbowRainbowCombination);
  ASSERT_NE(goal, nullptr);
  auto& input = board->Session<SessionInputData>();
  board->Swap({4, 3}, {4, 4});
  Tick(0.0f);
  float elapsed = 0.0f;
  const auto runTo = [&](float until) {
    while (elapsed + 0.025f < until) {
      Tick(0.05f);
      elapsed += 0.05f;
    }
  };
  runTo(0.55f);
  EXPECT_TRUE(input.IsLockedBy(LockCause::SuperBall));
  EXPECT_TRUE(board->SlotAt({4, 3}).IsLockedBy(LockCause::SuperBall));
  EXPECT_TRUE(board->SlotAt({4, 4}).IsLockedBy(LockCause::SuperBall));
  runTo(0.7f);
  EXPECT_FALSE(input.IsLockedBy(LockCause::SuperBall)) << "freed once the first wave's farthest cell is hit";
  EXPECT_FALSE(board->SlotAt({4, 3}).IsLockedBy(LockCause::SuperBall));
  EXPECT_FALSE(board->SlotAt({4, 4}).IsLockedBy(LockCause::SuperBall));
  EXPECT_EQ(goal->TotalRemainingAmount(), 2) << "the first wave counts nothing";
  runTo(1.4f);
  EXPECT_EQ(presentation.waves, (std::vector<bool>{true, false}));
  EXPECT_EQ(goal->TotalRemainingAmount(), 2) << "the second wave is still running";
  runTo(2.5f);
  EXPECT_EQ(goal->TotalRemainingAmount(), 1) << "one combination, one goal";
}

// Walls beside the cells the waves hit: the breakable one is hit, the level's static one never is.
TEST_F(SuperBallCombinationExplosionSystemTest, AWaveHitsTheWallsBesideItsCellsButNotStaticOnes) {
  const SlotAttachment& breakable = AddWall({2, 2}, Side::Top, 1, false);
  const SlotAttachment& fixed = AddWall({6, 6}, Side::Right, 2, true);
  board->System<HitGenerationSystem>();
  board->Swap({4, 3}, {4, 4});
  for (int i = 0; i < 14; ++i) Step(0.05f);
  EXPECT_TRUE(WallHit(breakable));
  EXPECT_FALSE(WallHit(fixed));
}

// A piece that holds hits back, standing on a bare cell (these cells have no tiles): the wave passes it by and
// every other cell is hit once, in its own frame, with no cell hit again in a later frame.
TEST_F(SuperBallCombinationExplosionSystemTest, ACellThatHoldsTheHitBackIsPassedOverAndTheRestAreHitOnce) {
  ItemModel crate = test::Plain(ItemType::Box);
  crate.blockHitPropagationToSlot = true;
  board->Put(board->SlotAt({4, 6}), board->OwnItemModel(crate));
  ASSERT_FALSE(board->SlotAt({4, 6}).HasAnyTile());
  board->Swap({4, 3}, {4, 4});
  std::map<Slot*, int> hits;
  for (int i = 0; i < 20; ++i) {  // the first wave only: it has ended by 0.6 s, the second starts at 1 s
    ASSERT_NO_THROW(Step(0.05f));
    for (const auto& [slot, causes] : board->Frame<HitData>().SlotHitsToCauses) ++hits[slot];
  }
  EXPECT_FALSE(hits.contains(&board->SlotAt({4, 6})));
  EXPECT_EQ(hits.size(), 80u);
  for (const auto& [slot, count] : hits) EXPECT_EQ(count, 1) << slot->Coord.ToString();
}

TEST_F(SuperBallCombinationExplosionSystemTest, ASuperBallSwappedWithARocketIsLeftToExplosionActivation) {
  board->Plant({4, 3}, ExplosionType::VerticalRocket);
  board->Swap({4, 3}, {4, 4});
  Step(0.0f);
  EXPECT_EQ(board->Frame<UserActionData>().ExecutedSwaps.size(), 1u);
  EXPECT_TRUE(presentation.waves.empty());
}

}  // namespace
}  // namespace tilvane::board
