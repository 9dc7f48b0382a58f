/*
 * Rolls a cotton candy cone across a small board in fixed 0.01 s steps and checks its direction,
 * its timing and the lock it puts on the cotton candy goal. The cone system reads the frame's
 * matches, hits and destroyed items to start a roll, then over later updates hits cells and covers
 * them with cotton candy. Tests write those frame records, update the system, read the results and
 * close the frame with EndFrame, in that order.
 */
#include "board/mechanics/CottonCandyConeSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CottonCandyConePresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class RecordedRoll final : public board_view::CottonCandyConePresentationHandler {
 public:
  void CreateConeInASide(engine::Vector3, engine::Vector3, Side side, std::int32_t counter) override {
    rolls.emplace_back(side, counter);
  }
  std::vector<std::pair<Side, std::int32_t>> rolls;
};

// These two timings are copied into the board's presentation settings, so the expected times can
// be computed as InitialDelay + n * PerSlot for the n-th cell beyond the cone.
constexpr float InitialDelay = 0.2f;
constexpr float PerSlot = 0.1f;
constexpr float Step = 0.01f;

// A 5x3 board of coverable beads with a cone on (1, 1) and a cotton candy goal.
class CottonCandyConeSystemTest : public tilvane::testing::HarnessTest {
 protected:
  CottonCandyConeSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bbbbb", "bbbbb", "bbbbb"},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<CottonCandySystemHelper>().AsSingle();
                                                   c.Bind<board_view::CottonCandyConePresentationHandler, board::ICottonCandyConePresentationHandler>()
                                                       .To<RecordedRoll>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<CottonCandyConeSystem>().AsSingle();
                                                 });
    board->presentation.cottonCandyConeInitialDelay = InitialDelay;
    board->presentation.cottonCandyConeAnimationDuration = PerSlot;
    // The beads are already laid at this point, so the flag is changed on the shared blue model
    // rather than on each bead. The const_cast is needed because Bead returns a const reference.
    const_cast<ItemModel&>(board->Bead(BeadColor::Blue)).canCoverByCottonCandy = true;
    ItemModel candy = test::Plain(ItemType::CottonCandy);
    candy.acceptsSideHit = candy.acceptsDirectHit = true;
    board->items.allItems.push_back(&board->OwnItemModel(candy));
    board->Put(board->SlotAt({1, 1}), board->OwnItemModel(test::Plain(ItemType::CottonCandyCone)));
    // Shared ownership keeps the item usable when a test later lists it as destroyed.
    cone = board->StackAt({1, 1})->Items().front();
    // The goal has to be in the level before GenerateTargets runs, or Goal would have no tracker
    // to dereference.
    board->level.nonRegionSpecificTargets = {{TargetItem::CottonCandy, 20, 0}};
    board->Get<TargetManager>().GenerateTargets();
  }
  CottonCandyConeSystem& System() { return board->System<CottonCandyConeSystem>(); }
  RecordedRoll& Presentation() {
    return static_cast<RecordedRoll&>(board->Get<board_view::CottonCandyConePresentationHandler>());
  }
  TargetTracker& Goal() { return *board->Get<TargetManager>().GetTargetTracker(TargetItem::CottonCandy); }
  // The cone is destroyed in a frame whose match holds the stack on `matched`.
  void DestroyConeMatchedFrom(Int2 matched) {
    auto pattern = std::make_shared<Pattern>();
    // The matched cell tells the system where the match came from, and the cone rolls away from
    // it: a match on (0, 1), left of the cone on (1, 1), sends it to the right.
    pattern->itemStacks->push_back(board->StackAt(matched));
    board->Frame<MatchData>().CreatedMatches.push_back(pattern);
    board->Frame<HitData>().DestroyedItems.push_back(cone);
  }

  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> cone;
};

TEST_F(CottonCandyConeSystemTest, AConeMatchedFromItsLeftRollsRightHittingEachCellJustBeforeCoveringIt) {
  DestroyConeMatchedFrom({0, 1});
  float hitAt = -1, coveredAt = -1;
  // Sixty steps give 0.6 s, enough for a covering due at 0.4 s, and keep the loop finite if it
  // does not come.
  for (int frame = 1; frame <= 60 && coveredAt < 0; ++frame) {
    System().Update(Step);
    // Runs after the cone system so that a hit asked for in this update shows up in SlotsToHit
    // before EndFrame closes the frame.
    board->System<GeneralHitActivationSystem>().Update(Step);
    const auto& hits = board->Frame<HitData>().SlotsToHit;
    // Keeps the first frame in which the cell is hit; the -1 start value means not seen yet.
    if (hitAt < 0 && std::find(hits.begin(), hits.end(), &board->SlotAt({3, 1})) != hits.end()) hitAt = frame * Step;
    if (board->SlotAt({3, 1}).HasItem(ItemType::CottonCandy)) coveredAt = frame * Step;
    board->EndFrame();
  }
  // The cell (3, 1) is due at 0.2 + 2 * 0.1 = 0.4 s and its hit at 95% of that, 0.38 s. The
  // tolerance of one and a half steps allows for landing a frame early or late.
  EXPECT_NEAR(hitAt, 0.95f * (InitialDelay + 2 * PerSlot), Step * 1.5f) << "the second cell beyond the cone";
  EXPECT_NEAR(coveredAt, InitialDelay + 2 * PerSlot, Step * 1.5f);
  EXPECT_EQ(Presentation().rolls, (std::vector<std::pair<Side, std::int32_t>>{{Side::Right, 4}}))
      << "three cells to the edge, and the step that found none";
  // Another 0.2 s takes the roll past 0.5 s, when the last cell, (4, 1), is due.
  for (int frame = 0; frame < 20; ++frame) {
    System().Update(Step);
    board->EndFrame();
  }
  EXPECT_TRUE(board->SlotAt({4, 1}).HasItem(ItemType::CottonCandy)) << "up to the region's edge";
  EXPECT_FALSE(board->SlotAt({0, 1}).HasItem(ItemType::CottonCandy)) << "nothing behind the cone";
}

TEST_F(CottonCandyConeSystemTest, WithoutAMatchTheConeRollsTowardsTheNeighbourHitWithIt) {
  board->Frame<HitData>().ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(
      board->StackAt({1, 0})->Items().front(), HitCause::ExplosiveItem, HitType::Direct, nullptr));
  // With no match in the frame, the neighbour hit below the cone decides, and the roll goes
  // towards it, the opposite of the rule for a match.
  EXPECT_EQ(System().ChooseDirection(board->SlotAt({1, 1})), Side::Bottom);
  board->Frame<HitData>().DestroyedItems.push_back(cone);
  System().Update(Step);
  ASSERT_EQ(Presentation().rolls.size(), 1u);
  EXPECT_EQ(Presentation().rolls[0], (std::pair<Side, std::int32_t>{Side::Bottom, 2})) << "one row below, then none";
}

TEST_F(CottonCandyConeSystemTest, TheCottonCandyGoalWaitsSixtyFramesAfterARoll) {
  DestroyConeMatchedFrom({0, 1});
  System().Update(Step);
  board->EndFrame();
  EXPECT_TRUE(Goal().IsLocked());
  // Counts from 2 because the update that started the roll was the first. The loop ends after
  // update GoalLockFrames - 1, and the one that follows it has to release the goal.
  for (int frame = 2; frame < CottonCandyConeSystem::GoalLockFrames; ++frame) {
    System().Update(Step);
    board->EndFrame();
  }
  EXPECT_TRUE(Goal().IsLocked()) << "59 frames after";
  System().Update(Step);
  EXPECT_FALSE(Goal().IsLocked());
}

}  // namespace
}  // namespace tilvane::board
