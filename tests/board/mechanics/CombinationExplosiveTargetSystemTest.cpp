/*
 * Checks how fired combination explosions are counted toward the level's combination goals. GoalOf
 * maps an explosion kind to a goal or to none, and the first test goes through that mapping
 * without a board. The other tests put activated combinations into the frame's data, update
 * CombinationExplosiveTargetSystem and read what remains on the trackers.
 */
#include "board/mechanics/CombinationExplosiveTargetSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

TEST(CombinationExplosiveTargetSystemTest, EachCombinationKindCountsTowardItsOwnGoalOrNone) {
  struct Case {
    ExplosionType type;
    std::optional<TargetItem> goal;
  };
  // The names do not line up: two paper planes count for RocketRocketCombination, while two
  // rockets count for BlasterBlasterCombination. A paper plane paired with a rocket or a bomb has
  // no goal, and neither does a plain Rainbow or Bomb explosion.
  const Case cases[] = {
      {ExplosionType::DoublePaperPlaneCombination, TargetItem::RocketRocketCombination},
      {ExplosionType::VerticalRocketPaperPlaneCombination, std::nullopt},
      {ExplosionType::HorizontalRocketPaperPlaneCombination, std::nullopt},
      {ExplosionType::BombPaperPlaneCombination, std::nullopt},
      {ExplosionType::DoubleRocketCombination, TargetItem::BlasterBlasterCombination},
      {ExplosionType::RocketBombCombination, TargetItem::BombBlasterCombination},
      {ExplosionType::DoubleBombCombination, TargetItem::BombBombCombination},
      {ExplosionType::RainbowPaperPlaneCombination, TargetItem::RocketRainbowCombination},
      {ExplosionType::RainbowRocketCombination, TargetItem::BlasterRainbowCombination},
      {ExplosionType::RainbowBombCombination, TargetItem::BombRainbowCombination},
      {ExplosionType::DoubleRainbowCombination, TargetItem::RainbowRainbowCombination},
      {ExplosionType::Rainbow, std::nullopt},
      {ExplosionType::Bomb, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CombinationExplosiveTargetSystem::GoalOf(c.type), c.goal) << static_cast<int>(c.type);
}

class CombinationGoalTest : public ::testing::Test {
 protected:
  CombinationGoalTest() {
    scope.Container().BindInterfacesAndSelfTo<CombinationExplosiveTargetSystem>().AsSingle();
    scope.AddBlock(0, 0, 3, 3);
    scope.FinishBoard();
  }
  void Start(std::vector<TargetData> goals) {
    // The goals have to be in place before GenerateTargets, which makes the trackers that
    // Remaining looks up.
    scope.level.nonRegionSpecificTargets = std::move(goals);
    scope.Get<TargetManager>().GenerateTargets();
    scope.Get<CombinationExplosiveTargetSystem>().Initialize();
  }
  void Fire(ExplosionType type) {
    // Any two pieces that combine make the record; the kind under test is then set on it.
    CombinationExplosionProcessingData combination(&scope.Slots().Get({1, 1}), std::make_shared<Item>(bomb, 1),
                                                   std::make_shared<Item>(bomb, 1));
    // Replaces whatever kind the two bombs gave, so one model is enough to test each combination.
    combination.ExplosionType = type;
    scope.Frame<ExplosionActivationData>().ActivatedCombinations().push_back(combination);
  }
  // Use only for goals passed to Start: the lookup gives null for a goal the level lacks, and the
  // result is used unchecked here.
  std::int32_t Remaining(TargetItem goal) { return scope.Get<TargetManager>().GetTargetTracker(goal)->TotalRemainingAmount(); }

  BoardTestScope scope{3, 3};
  ItemModel bomb = [] {
    ItemModel m = test::Plain(ItemType::Bomb);
    // Both pieces of each fired combination are built from this model, so it carries an explosion
    // type of its own.
    m.explosionType = ExplosionType::Bomb;
    return m;
  }();
};

TEST_F(CombinationGoalTest, CombinationsOfOneFrameCountOneEachAndOnPastAReachedGoal) {
  Start({{TargetItem::BombRainbowCombination, 2, 0}, {TargetItem::BombBombCombination, 1, 0}});
  Fire(ExplosionType::RainbowBombCombination);
  Fire(ExplosionType::RainbowBombCombination);
  Fire(ExplosionType::DoubleBombCombination);
  Fire(ExplosionType::BombPaperPlaneCombination);
  // One update handles all four records: the two rainbow bombs take their goal from 2 to 0, the
  // double bomb takes its goal from 1 to 0, and the bomb with a paper plane counts for neither.
  scope.Get<CombinationExplosiveTargetSystem>().Update(0.0f);
  EXPECT_EQ(Remaining(TargetItem::BombRainbowCombination), 0);
  EXPECT_EQ(Remaining(TargetItem::BombBombCombination), 0);

  // Without this the first double bomb would be counted again and the goal would end at -2 instead
  // of -1.
  scope.Frame<ExplosionActivationData>().Clear();
  Fire(ExplosionType::DoubleBombCombination);
  scope.Get<CombinationExplosiveTargetSystem>().Update(0.0f);
  EXPECT_EQ(Remaining(TargetItem::BombBombCombination), -1) << "a reached combination goal still counts";
}

TEST_F(CombinationGoalTest, ACombinationWhoseGoalTheLevelLacksCountsNothing) {
  Start({{TargetItem::BombBombCombination, 1, 0}});
  Fire(ExplosionType::DoublePaperPlaneCombination);
  scope.Get<CombinationExplosiveTargetSystem>().Update(0.0f);
  EXPECT_EQ(scope.Get<TargetManager>().GetTargetTracker(TargetItem::RocketRocketCombination), nullptr);
  // The unmatched combination must not spill over into the goal that does exist.
  EXPECT_EQ(Remaining(TargetItem::BombBombCombination), 1);
}

}  // namespace
}  // namespace tilvane::board
