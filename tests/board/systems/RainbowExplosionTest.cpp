/*
 * Checks what rainbows do when they are set off alone, swapped with a bead, a rocket or another
 * rainbow, or replaced by a super ball. Most tests plant pieces on a small board, register a swap
 * or an activation, step once and then let the game clock run. The input lock marks how long a
 * strike lasts, and the frame's activation data afterwards tells which stacks are to be hit. The
 * colours under strike are read from the session's active rainbows, keyed by the rainbow's slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/entities/Pattern.h"
#include "board/systems/RainbowExplosionHelper.h"
#include "board/systems/TargetHelper.h"
#include "board/testing/ExplosionTestBoard.h"
#include "platform/core/Random.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class RainbowExplosionTest : public tilvane::testing::HarnessTest {
 protected:
  // Fixes the random choices, such as the colour picked when the swap does not give one.
  RainbowExplosionTest() { core::Random::InitState(7); }

  // Rows with no three in a line; blue at (0,2), (3,2), (2,1), (1,0).
  static std::vector<std::string_view> SmallRows() { return {"bgrb", "rgbg", "gbrr"}; }

  // The expected durations in the tests are worked out from these two delays, 0.1 s per ray and
  // 0.3 s for the burst, so a change here has to be carried over to them.
  static ExplosionTestBoard& Tuned(ExplosionTestBoard& board) {
    board.presentation.rainbowDelay = 0.1f;
    board.presentation.rainbowDestroyDelay = 0.3f;
    board.level.beadColors = {BeadColor::Blue, BeadColor::Red, BeadColor::Green};
    return board;
  }
  // The blue stacks of the board in the region's order.
  static std::vector<std::shared_ptr<ItemStack>> BlueInRegionOrder(ExplosionTestBoard& board) {
    // Shared pointers keep the stacks at hand after the board has dropped them, so a test can look
    // at them after the strike.
    std::vector<std::shared_ptr<ItemStack>> blue;
    for (Slot* slot : board.Slots().GetCurrentRegionSlots())
      if (slot->CurrentItemStack && slot->CurrentItemStack->Top()->Model()->color == BeadColor::Blue)
        blue.push_back(slot->CurrentItemStack);
    return blue;
  }
  bool InputLocked(ExplosionTestBoard& board) {
    return board.Session<SessionInputData>().IsLockedBy(LockCause::RainbowActivation);
  }
  // Seconds of game time until the rainbow releases the player's input.
  double LockedFor(ExplosionTestBoard& board) {
    double seconds = 0.0;
    // The limit of 10 s turns a lock that is never released into a failed comparison instead of an
    // endless loop. If the input is not locked at all, the result is 0.
    while (InputLocked(board) && seconds < 10.0) {
      // Time goes in frames of 0.01 s, so the result can be a frame off, and the tests allow 0.02.
      harness.RunFrames(1, 0.01f);
      seconds += 0.01;
    }
    return seconds;
  }
};

TEST_F(RainbowExplosionTest, ARainbowSwappedWithABlueBeadStrikesEveryBluePieceThenHitsThem) {
  ExplosionTestBoard board(SmallRows());
  Tuned(board);
  // The rainbow takes the place of a red bead, so the four blue ones are all still there.
  board.Plant({0, 1}, ExplosionType::Rainbow);
  const auto blue = BlueInRegionOrder(board);
  ASSERT_EQ(blue.size(), 4u);
  board.Swap({0, 1}, {0, 2});
  // An activation with an empty set of causes; the swap registered above is what supplies the
  // partner's colour.
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({0, 1})] = {};
  board.Step();
  EXPECT_EQ(board.Session<SessionExplosionData>().ActiveRainbows.at(&board.SlotAt({0, 1})), BeadColor::Blue);
  for (const auto& stack : blue) EXPECT_TRUE(stack->IsLockedBy(LockCause::RainbowActivation));
  EXPECT_TRUE(InputLocked(board));

  // 4 rays at 0.1 s and the burst of 0.3 s make 0.7 s.
  EXPECT_NEAR(LockedFor(board), 4 * 0.1 + 0.3, 0.02) << "one ray delay per target, then the burst";
  auto& fired = board.Frame<ExplosionActivationData>();
  ASSERT_EQ(fired.RainbowItemStacksToHit.count(&board.SlotAt({0, 1})), 1u);
  EXPECT_EQ(fired.RainbowItemStacksToHit[&board.SlotAt({0, 1})], blue) << "in the region's order";
  // The cause is the cell of the bead the rainbow was swapped with. That bead is blue and so also
  // among the four stacks hit.
  EXPECT_EQ(fired.RainbowActivatedSlotsToCauses[&board.SlotAt({0, 1})].count(&board.SlotAt({0, 2})), 1u);
  for (const auto& stack : blue) EXPECT_TRUE(stack->IsFree());
  EXPECT_TRUE(board.Session<SessionExplosionData>().ActiveRainbows.empty());
  // The rainbow alone is up for destruction here; the blue pieces are so far just listed as stacks
  // to hit.
  ASSERT_EQ(board.Frame<HitData>().ItemsToDestroy.size(), 1u);
  EXPECT_EQ(board.Frame<HitData>().ItemsToDestroy[0].Item->Model()->itemType, ItemType::Rainbow);
  EXPECT_TRUE(board.SlotAt({0, 1}).IsItemStackFree());
}

TEST_F(RainbowExplosionTest, PiecesMatchedThisStepAndPiecesDestroyedDuringTheStrikeAreLeftOut) {
  ExplosionTestBoard board(SmallRows());
  Tuned(board);
  // With a single colour in the level, a rainbow that was not swapped can only choose blue.
  board.level.beadColors = {BeadColor::Blue};
  board.Plant({0, 1}, ExplosionType::Rainbow);
  const auto blue = BlueInRegionOrder(board);
  auto matched = std::make_shared<Pattern>();
  matched->itemStacks->push_back(board.StackAt({3, 2}));
  // The match has to be in the frame before the step, because that is when the rainbow picks its
  // targets.
  board.Frame<MatchData>().CreatedMatches.push_back(matched);
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({0, 1})] = {};
  board.Step();
  EXPECT_TRUE(board.StackAt({3, 2})->IsFree()) << "matched this step";
  board.EndFrame();
  // A struck piece that is gone before its ray leaves costs no wait.
  const auto gone = std::find_if(blue.rbegin(), blue.rend(), [](const auto& s) { return s->IsLockedBy(LockCause::RainbowActivation); });
  // The search ran from the back, so the piece found is the last one struck, whose ray has not
  // left yet.
  ASSERT_NE(gone, blue.rend());
  // Of the four blue stacks the matched one is left out, so 3 are struck. Removing one more leaves
  // 2 * 0.1 + 0.3 = 0.5 s, where three rays would take 0.6 s.
  std::size_t struck = 0;
  for (const auto& s : blue) struck += s->IsLockedBy(LockCause::RainbowActivation) ? 1 : 0;
  ASSERT_EQ(struck, blue.size() - 1) << "the level's only colour, as nothing was swapped";
  (*gone)->SetParentSlot(nullptr);
  // The first ray left in the firing step; the destroyed piece is the next or a later one, so it is skipped.
  EXPECT_NEAR(LockedFor(board), (static_cast<double>(struck) - 1) * 0.1 + 0.3, 0.02);
}

TEST_F(RainbowExplosionTest, ARainbowWithARocketPlantsRocketsThatFireAfterTheStrikeButHitsPiecesThatBlockReplacing) {
  ExplosionTestBoard board(SmallRows());
  Tuned(board);
  ItemModel blocker = test::Plain(ItemType::Box, 1, 20);
  // The two flags work together: the rainbow may strike the stack under the box, but may not swap
  // its piece for a rocket, so the stack must end up in the hit list.
  blocker.blocksReplacingAnyItemInItemStack = blocker.allowRainbowHitInStack = true;
  board.StackAt({3, 2})->AddItem(board.OwnItemModel(blocker));
  board.level.beadColors = {BeadColor::Blue};
  board.Plant({0, 1}, ExplosionType::Rainbow);
  // The rocket replaces the blue bead at (0, 2), which leaves three blue stacks: (3, 2), (2, 1)
  // and (1, 0).
  ItemStack& rocket = board.Plant({0, 2}, ExplosionType::VerticalRocket);
  board.Swap({0, 1}, {0, 2});
  board.Step();
  const BeadColor color = board.Session<SessionExplosionData>().ActiveRainbows.at(&board.SlotAt({0, 1}));
  ASSERT_EQ(color, BeadColor::Blue) << "the rocket has no colour, so the level's colours decide";
  EXPECT_FALSE(rocket.IsFree()) << "the pair stays locked while the rainbow strikes";
  // Called just to run the clock until the strike is over; its length does not matter here.
  LockedFor(board);
  EXPECT_TRUE(rocket.IsFree());
  const auto& scheduled = board.Explosions().ScheduledExplosiveActivations();
  ASSERT_EQ(scheduled.size(), 2u) << "(2,1) and (1,0) carry rockets; the blocked piece is hit instead";
  for (const auto& s : scheduled) {
    EXPECT_FLOAT_EQ(s.Delay, 0.1f);
    // The planted rockets may point either way, whatever the direction of the swapped one.
    EXPECT_TRUE(s.ExplosionProcessingData->ExplosionType == ExplosionType::VerticalRocket ||
                s.ExplosionProcessingData->ExplosionType == ExplosionType::HorizontalRocket);
    // The rocket must already lie in the slot when its activation is scheduled, or there would be
    // nothing to fire.
    EXPECT_TRUE(s.ExplosionProcessingData->Slot->CurrentItemStack->IsExplosive());
  }
  auto& fired = board.Frame<ExplosionActivationData>();
  ASSERT_EQ(fired.RainbowItemStacksToHit[&board.SlotAt({0, 1})].size(), 1u);
  EXPECT_EQ(fired.RainbowItemStacksToHit[&board.SlotAt({0, 1})][0], board.StackAt({3, 2}));
}

TEST_F(RainbowExplosionTest, ASuperBallStrikesTwoColoursAndHitsTheFirstColoursPiecesFirst) {
  ExplosionTestBoard board(SmallRows());
  Tuned(board);
  ItemModel ballModel = test::Plain(ItemType::SuperRainbowBall);
  ballModel.parentItemType = ItemType::ExplosiveItem;
  ballModel.isExplosive = true;
  ballModel.explosionType = ExplosionType::SuperRainbowBall;
  board.Put(board.SlotAt({0, 1}), board.OwnItemModel(ballModel));
  // The helper is called directly instead of through a step, so the test can count the calls of
  // its completion callback.
  auto& helper = board.Get<RainbowExplosionHelper>();
  int finished = 0;
  helper.HandleRainbow(ExplosionProcessingData(&board.SlotAt({0, 1}), nullptr, 0, ExplosionType::SuperRainbowBall),
                       [&] { ++finished; });
  const BeadColor first = board.Session<SessionExplosionData>().ActiveRainbows.at(&board.SlotAt({0, 1}));
  // Starts out equal to the first colour, so the comparison below fails if no other colour ever
  // turns up.
  BeadColor second = first;
  // At most 500 frames of 0.01 s, 5 s in all, in case the callback never comes.
  for (int i = 0; i < 500 && finished == 0; ++i) {
    harness.RunFrames(1, 0.01f);
    // While the ball is listed its slot still has an active colour; at() would throw once that
    // entry is gone.
    if (!helper.SuperBalls().empty())
      second = board.Session<SessionExplosionData>().ActiveRainbows.at(&board.SlotAt({0, 1}));
    if (finished == 0) {
      EXPECT_TRUE(InputLocked(board)) << "locked from the first strike to the end of the second";
    }
  }
  ASSERT_EQ(finished, 1);
  EXPECT_NE(second, first);
  const auto& hit = board.Frame<ExplosionActivationData>().RainbowItemStacksToHit[&board.SlotAt({0, 1})];
  ASSERT_FALSE(hit.empty());
  // Counts the leading stacks of the first colour. From there on the second colour alone is
  // allowed, so mixed colours would fail the loop below.
  std::size_t firstCount = 0;
  while (firstCount < hit.size() && hit[firstCount]->Top()->Model()->color == first) ++firstCount;
  ASSERT_GT(firstCount, 0u);
  for (std::size_t i = firstCount; i < hit.size(); ++i) EXPECT_EQ(hit[i]->Top()->Model()->color, second) << i;
  EXPECT_TRUE(helper.SuperBalls().empty());

  // Under the event's own lock the ball fires nothing and reports back at once.
  board.Put(board.SlotAt({0, 1}), board.OwnItemModel(ballModel));
  // A different cause from the RainbowActivation lock that the ball's own strike uses.
  board.Session<SessionInputData>().AddLockedBy(LockCause::SuperBall);
  helper.HandleRainbow(ExplosionProcessingData(&board.SlotAt({0, 1}), nullptr, 0, ExplosionType::SuperRainbowBall),
                       [&] { ++finished; });
  // No frame has run since the call, so the callback must have come from within HandleRainbow.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(board.Session<SessionExplosionData>().ActiveRainbows.empty());
}

TEST_F(RainbowExplosionTest, TwoRainbowsHitTheWholeRegionInWavesAndReleaseThePairAfterTheInitialDelay) {
  ExplosionTestBoard board;
  board.animations.doubleRainbowInitialDelay = 0.5f;
  ItemStack& a = board.Plant({3, 4}, ExplosionType::Rainbow);
  board.Plant({4, 4}, ExplosionType::Rainbow);
  board.Swap({3, 4}, {4, 4});
  ExplosionActivationData& fired = board.Step();
  // The pair makes one explosion together, not one per rainbow.
  ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
  const auto& hits = fired.ExplosionsHitData()[0].HitsData;
  // The default board has 9 * 9 = 81 cells, less the two of the pair.
  EXPECT_EQ(hits.size(), 79u) << "every cell but the two locked ones";
  const auto corner = std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.HitData->Slot->Coord == Int2{0, 0}; });
  ASSERT_NE(corner, hits.end());
  // The wave reaches the corner after 0.48 s, counted from the end of the initial delay, so the
  // hit is due at 0.98 s.
  EXPECT_FLOAT_EQ(corner->Delay, 0.48f + 0.5f);
  EXPECT_FALSE(a.IsFree());
  // 0.4 s is still within the initial delay of 0.5 s; the next 0.2 s pass it.
  harness.RunFor(0.4);
  EXPECT_FALSE(a.IsFree());
  harness.RunFor(0.2);
  EXPECT_TRUE(a.IsFree()) << "released once the initial delay has run";
}

TEST_F(RainbowExplosionTest, EachBeadColourHasItsGoal) {
  EXPECT_EQ(TargetHelper::GetTargetItemFromBeadColor(BeadColor::Green), TargetItem::GreenBead);
  // Pins the number as well as the name, so reordering the enum does not go unnoticed.
  EXPECT_EQ(static_cast<int>(TargetHelper::GetTargetItemFromBeadColor(BeadColor::Green)), 5);
  EXPECT_EQ(TargetHelper::GetTargetItemFromBeadColor(BeadColor::Pink), TargetItem::PinkBead);
  // A piece without a colour has no goal, and asking for one throws instead of returning some
  // default.
  EXPECT_THROW(TargetHelper::GetTargetItemFromBeadColor(BeadColor::None), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::board
