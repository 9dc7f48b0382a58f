/*
 * Drives the explosion activation system one step at a time on a test board and reads back which
 * explosions came out, on which cells, with which causes and delays. Work goes in through the
 * frame's records (requested taps, target stacks), through a swap, or through direct calls that
 * hand over a hit or an explosion, at once or with a delay. A step covers 0.125 s and returns the
 * activation data with the explosions in firing order. Tests that need several steps end the frame
 * between them, and delays keep running down across those frames, so 0.25 s comes due in the
 * second step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/UserActionData.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/ExplosionPresentationHandler.h"
#include "board_view/ShakeController.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class ExplosionActivationTest : public tilvane::testing::HarnessTest {
 protected:
  // Keeps the order of the hits, so a comparison against a list of cells checks the firing order
  // as well as the cells.
  static std::vector<Int2> CellsOf(const ExplosionHitData& explosion) {
    std::vector<Int2> cells;
    for (const DelayedSlotHitData& hit : explosion.HitsData) cells.push_back(hit.HitData->Slot->Coord);
    return cells;
  }
  // Gives the first hit on the cell, or null if the explosion has none there. The pointer leads
  // into the explosion's own list, so it is good only as long as that list is left unchanged.
  static const DelayedSlotHitData* HitOn(const ExplosionHitData& explosion, Int2 coord) {
    for (const DelayedSlotHitData& hit : explosion.HitsData)
      if (hit.HitData->Slot->Coord == coord) return &hit;
    return nullptr;
  }
  static std::vector<Side> Sorted(std::vector<Side> sides) {
    std::sort(sides.begin(), sides.end());
    return sides;
  }
};

TEST_F(ExplosionActivationTest, ATapFiresAFreeSpecialPieceOnceAndIgnoresABead) {
  ExplosionTestBoard board;
  board.presentation.bombExplosionPropagationDelay = 0.05f;
  ItemStack& bomb = board.Plant({4, 4}, ExplosionType::Bomb);
  UserActionData& actions = board.Frame<UserActionData>();
  // The bomb is asked for twice with a bead in between, which separates a repeated request from a
  // refused one: the repeat still counts as a successful tap, the bead does not.
  actions.RequestedTaps = {board.StackAt({4, 4}), board.StackAt({0, 0}), board.StackAt({4, 4})};
  // Asked a third time through the step's record: still one explosion.
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 4})] = {};

  ExplosionActivationData& fired = board.Step();
  ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
  EXPECT_EQ(fired.ExplosionsHitData()[0].HitsData.size(), 21u) << "the whole bomb shape on a free board";
  ASSERT_EQ(actions.SuccessfulTaps.size(), 2u) << "both taps on the bomb count, the bead's does not";
  EXPECT_EQ(actions.SuccessfulTaps[0].get(), &bomb);
  // The count follows the explosion and not the requests: three requests for one bomb add 1.
  EXPECT_EQ(board.Session<CollectiveItemsData>().NumberOfCollectedExplosives[ExplosionType::Bomb], 1);
}

// Steps with nothing to fire in between: a cell that fired in an earlier step fires again, and a piece handed
// in between two steps is dropped by the next step as it always was.
TEST_F(ExplosionActivationTest, ACellFiresAgainAfterStepsWithNothingToFire) {
  ExplosionTestBoard board;
  // The reference is taken once and used in each round, so it relies on the record staying the
  // same object when a frame ends.
  auto& targets = board.Frame<ExplosionActivationData>().TargetItemStacksToCauses;
  // The round number is also the number of idle steps after the firing: none after round 0, one
  // after round 1, two after round 2. The cell is thus fired again both straight away and after a
  // pause.
  for (int round = 0; round < 3; ++round) {
    board.Plant({4, 4}, ExplosionType::Bomb);
    targets[board.StackAt({4, 4})] = {};
    EXPECT_EQ(board.Step().ExplosionsHitData().size(), 1u) << "round " << round;
    board.EndFrame();
    for (int idle = 0; idle < round; ++idle) {
      EXPECT_TRUE(board.Step().ExplosionsHitData().empty()) << "round " << round;
      board.EndFrame();
    }
  }
  board.Plant({2, 2}, ExplosionType::Bomb);
  // With no delay there is nothing to schedule, so the request is gone by the next step. The same
  // call does wake a sleeping system, as the sleep test shows; waking it is no promise that
  // something fires.
  board.Explosions().TryAddExplosiveToHit(board.StackAt({2, 2}), std::make_shared<SlotSet>(), 0, 0.0f);
  EXPECT_TRUE(board.Step().ExplosionsHitData().empty()) << "handed in outside a step";
}

// A step with nothing to fire puts the system to sleep, and the end of the step leaves it asleep; every way of
// giving it work wakes it, so the scheduler runs its next step as it would have run it awake.
TEST_F(ExplosionActivationTest, ItSleepsAfterAStepWithNothingToFireAndEachWayOfGivingItWorkWakesIt) {
  // One way of giving work, run on a board whose system is already asleep; the text names it in a
  // failure.
  struct Case {
    const char* what;
    std::function<void(ExplosionTestBoard&)> give;
  };
  const std::vector<Case> cases = {
      {"a piece handed in",
       [](ExplosionTestBoard& b) {
         b.Plant({4, 4}, ExplosionType::Bomb);
         b.Frame<ExplosionActivationData>().TargetItemStacksToCauses[b.StackAt({4, 4})] = {};
       }},
      {"a delay handed in",
       [](ExplosionTestBoard& b) {
         // Null hit data is enough here, because the case ends at the wake check and no step reads
         // the entry.
         b.Frame<ExplosionActivationData>().DelayedExplosionHitData.emplace_back(nullptr, 1.0f);
       }},
      {"a tap", [](ExplosionTestBoard& b) { b.Frame<UserActionData>().RequestedTaps.push_back(b.StackAt({0, 0})); }},
      {"a swap", [](ExplosionTestBoard& b) { b.Swap({0, 0}, {1, 0}); }},
      {"a delayed explosion",
       [](ExplosionTestBoard& b) {
         // No piece is planted: a delayed explosion is tied to the cell and its kind, so the bead
         // already there will do.
         b.Explosions().AddDelayedExplosion(&b.SlotAt({4, 4}), {}, ExplosionType::VerticalRocket, 0.25f);
       }},
      {"an explosive hit",
       [](ExplosionTestBoard& b) {
         b.Plant({2, 2}, ExplosionType::Bomb);
         b.Explosions().TryAddExplosiveToHit(b.StackAt({2, 2}), std::make_shared<SlotSet>(), 0, 0.0f);
       }},
      {"a delayed explosive hit",
       [](ExplosionTestBoard& b) {
         b.Plant({2, 2}, ExplosionType::Bomb);
         b.Explosions().TryAddExplosiveToMandatoryFullHit(b.StackAt({2, 2}), std::make_shared<SlotSet>(), 0, 0.3f);
       }},
      {"a delayed hit on an explosive's cell",
       [](ExplosionTestBoard& b) {
         // The bomb matters, since a delayed hit on a cell with an explosive is held back with the
         // piece instead of being listed as a hit.
         b.Plant({2, 2}, ExplosionType::Bomb);
         b.Explosions().AddSlotToHit(&b.SlotAt({2, 2}), {}, HitCause::None, 0, 0.3f, {});
       }},
  };
  for (const Case& c : cases) {
    // A new board for each case, because the work given by one case leaves its system awake.
    ExplosionTestBoard board;
    EXPECT_TRUE(board.Step().ExplosionsHitData().empty());
    board.EndFrame();
    // Stops the test here if the system never slept, as the wake check below would then pass
    // without proving anything.
    ASSERT_TRUE(board.Explosions().IsAsleep()) << c.what;
    c.give(board);
    EXPECT_FALSE(board.Explosions().IsAsleep()) << c.what;
  }
}

TEST_F(ExplosionActivationTest, APieceWhoseCellIsLockedTooCountsAsFiredButOneWithOnlyItsStackLockedFires) {
  for (bool cellLocked : {false, true}) {
    ExplosionTestBoard board;
    ItemStack& bomb = board.Plant({4, 4}, ExplosionType::Bomb);
    // The stack is locked in both rounds, so the cell's lock alone makes the difference: stack
    // only gives one explosion, stack and cell give none.
    bomb.Lock(LockCause::CatHouse);
    if (cellLocked) board.SlotAt({4, 4}).Lock(LockCause::CatHouse);
    board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 4})] = {};
    EXPECT_EQ(board.Step().ExplosionsHitData().size(), cellLocked ? 0u : 1u) << "cell locked: " << cellLocked;
  }
}

TEST_F(ExplosionActivationTest, ADelayedExplosionFiresFromItsCellWhenDueWhateverTheCellHolds) {
  ExplosionTestBoard board;
  board.presentation.rocketExplosionPropagationDelay = 0.1f;
  Slot& cell = board.SlotAt({4, 4});
  // The delay is exactly two steps long: after the first step 0.125 s remain and nothing fires,
  // after the second it is due.
  board.Explosions().AddDelayedExplosion(&cell, {&board.SlotAt({3, 4})}, ExplosionType::VerticalRocket, 0.25f);
  EXPECT_TRUE(board.Step().ExplosionsHitData().empty());
  board.EndFrame();
  // The cell holds no explosive, so what fires next can come only from the schedule.
  ASSERT_FALSE(cell.HasExplosive());
  ExplosionActivationData& fired = board.Step();
  ASSERT_EQ(fired.ExplosionsHitData().size(), 1u) << "two steps of 0.125 s";
  const ExplosionHitData& line = fired.ExplosionsHitData()[0];
  EXPECT_EQ(line.HitsData.size(), 9u) << "the whole column";
  // The firing cell leads the list, and the cell passed in as the cause is carried through the
  // wait into its hit.
  EXPECT_EQ(line.HitsData[0].HitData->Slot, &cell);
  EXPECT_TRUE(line.HitsData[0].HitData->CauseSlots->count(&board.SlotAt({3, 4})));
  EXPECT_TRUE(board.Explosions().ScheduledExplosiveActivations().empty());
}

TEST_F(ExplosionActivationTest, ASpecialPieceReachedByADelayedHitFiresWhenItIsDueOrAtOnceWhenHitAgain) {
  for (bool hitAgain : {false, true}) {
    ExplosionTestBoard board;
    board.presentation.bombExplosionPropagationDelay = 0.05f;
    // A rocket delay of zero makes its hit on the bomb undelayed. That is what lets the bomb go
    // off in the rocket's own step in the second round.
    board.presentation.rocketExplosionPropagationDelay = 0.0f;
    board.Plant({4, 4}, ExplosionType::Bomb);
    const std::vector<Side> sides{Side::Right};
    // The hit carries a cause cell, a cause, a distance of 3 and a side, so that the checks below
    // can tell what survives the wait and what starts afresh.
    board.Explosions().AddSlotToHit(&board.SlotAt({4, 4}), {&board.SlotAt({8, 4})}, HitCause::ExplosiveItem, 3,
                                    0.25f, sides);
    EXPECT_TRUE(board.Explosions().ToHitSlots().empty()) << "no hit now: it waits with the piece";
    // The hit is parked beside the piece in the list of possible explosions. ToHitSlots stays
    // empty, so the cell is not hit before the delay has passed.
    ASSERT_EQ(board.Explosions().ScheduledPossibleExplosions().size(), 1u);
    if (hitAgain) {
      // In the next step a rocket in the same column: its undelayed hit sets the bomb off at once.
      board.Plant({4, 0}, ExplosionType::VerticalRocket);
      board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 0})] = {};
      ExplosionActivationData& fired = board.Step();
      ASSERT_EQ(fired.ExplosionsHitData().size(), 2u) << "the rocket, then the bomb it reached";
      EXPECT_EQ(fired.ExplosionsHitData()[1].HitsData.size(), 21u);
      // Distance runs on along the chain: four cells from (4, 0) to the bomb at (4, 4), one more
      // to (5, 4), so 0.05 * 5 = 0.25 s.
      EXPECT_FLOAT_EQ(HitOn(fired.ExplosionsHitData()[1], {5, 4})->Delay, 0.05f * 5)
          << "the bomb is four cells from the rocket";
      continue;
    }
    // Half of the 0.25 s has passed after this step, so neither the hit nor the bomb may show up
    // yet.
    EXPECT_TRUE(board.Step().ExplosionsHitData().empty());
    board.EndFrame();
    ExplosionActivationData& fired = board.Step();
    ASSERT_EQ(fired.ExplosionsHitData().size(), 2u) << "the held-back hit on its own, then the bomb";
    // The parked hit comes out as an explosion of its own with one hit, keeping its cause, cause
    // cell and sides. It comes before the bomb's explosion.
    const SlotHitData& held = *fired.ExplosionsHitData()[0].HitsData.at(0).HitData;
    EXPECT_EQ(held.Slot, &board.SlotAt({4, 4}));
    EXPECT_EQ(held.HitCause, HitCause::ExplosiveItem);
    EXPECT_EQ(held.SidesToExplode, sides);
    EXPECT_TRUE(held.CauseSlots->count(&board.SlotAt({8, 4})));
    // The distance of 3 from the parked hit is not added: one ring out gives 0.05 * 1, where a
    // chain carried on would give 0.05 * 4 = 0.2.
    EXPECT_FLOAT_EQ(HitOn(fired.ExplosionsHitData()[1], {5, 4})->Delay, 0.05f)
        << "the bomb starts a new chain: distance 0";
  }
}

TEST_F(ExplosionActivationTest, TheHeldBackHitOfADueCellBreaksTheWallOnTheSideItNamesThoughNothingFires) {
  ExplosionTestBoard board;
  SlotAttachment& wall = board.AddWall({4, 4}, Side::Right);
  // The level gets a wall entry with the same id as the attachment's model, and both are in place
  // before the board is finished.
  WallAttachmentModel levelWall;
  levelWall.id = wall.Model->id;
  board.level.walls.push_back(levelWall);
  board.FinishBoard();
  board.Plant({4, 4}, ExplosionType::Bomb);
  const std::vector<Side> sides{Side::Right};
  // A delay of 0.125 s is a single step, so the hit is due in the very next one.
  board.Explosions().AddSlotToHit(&board.SlotAt({4, 4}), {}, HitCause::ExplosiveItem, 1, 0.125f, sides);
  // The bomb is replaced while its hit is waiting. When the hit comes due the cell holds a plain
  // bead, so the step yields the parked hit alone and no bomb shape.
  board.Put(board.SlotAt({4, 4}), board.Bead(BeadColor::Blue));
  ASSERT_EQ(board.Step().ExplosionsHitData().size(), 1u);
  // Hit generation has to run after the step, as it turns the sides named by the fired hit into
  // hits on attachments. The wall on the right of (4, 4) is reached because the hit names that
  // side.
  board.System<HitGenerationSystem>().Update(0.125f);
  const auto& wallHits = board.Frame<HitData>().DelayedSlotAttachmentsHitData;
  ASSERT_EQ(wallHits.size(), 1u);
  EXPECT_EQ(wallHits[0].HitData.SlotAttachment.get(), &wall);
}

TEST_F(ExplosionActivationTest, SwappedSpecialPiecesFireOneCombinationFromTheDestination) {
  ExplosionTestBoard board;
  board.Plant({4, 4}, ExplosionType::Bomb);
  board.Plant({4, 5}, ExplosionType::VerticalRocket);
  board.Plant({0, 0}, ExplosionType::VerticalRocket);
  board.Plant({1, 0}, ExplosionType::HorizontalRocket);
  // The first cell is the origin and the second the destination. The two pairs share no cell, so
  // each gives its own combination, in the order of the swaps.
  board.Swap({4, 5}, {4, 4});
  board.Swap({0, 0}, {1, 0});
  ExplosionActivationData& fired = board.Step();

  const auto& combinations = fired.ActivatedCombinations();
  ASSERT_EQ(combinations.size(), 2u);
  EXPECT_EQ(combinations[0].ExplosionType, ExplosionType::RocketBombCombination);
  EXPECT_EQ(combinations[0].Slot, &board.SlotAt({4, 4}));
  // Slot and primary item come from different ends of the swap: the combination sits on the
  // destination (4, 4), while its leading piece is the one found at the origin (4, 5).
  EXPECT_EQ(combinations[0].PrimaryItem.get(), board.StackAt({4, 5})->Top()) << "the origin's rocket leads";
  EXPECT_EQ(combinations[1].ExplosionType, ExplosionType::DoubleRocketCombination);
  ASSERT_EQ(fired.ExplosionsHitData().size(), 2u) << "each pair's own hits, in the order they were taken";
  // A pair's own hits list the origin before the destination.
  EXPECT_EQ(CellsOf(fired.ExplosionsHitData()[0]), (std::vector<Int2>{{4, 5}, {4, 4}}));
  EXPECT_EQ(CellsOf(fired.ExplosionsHitData()[1]), (std::vector<Int2>{{0, 0}, {1, 0}}));
  // The locks a combination holds on its two cells must be gone after the step, or nothing could
  // use those cells again.
  for (Int2 coord : {Int2{4, 4}, Int2{4, 5}}) EXPECT_TRUE(board.SlotAt(coord).IsFullyFree()) << "released";
}

TEST_F(ExplosionActivationTest, ASwappedSpecialPieceFiresAloneWithBothCellsAsCauses) {
  ExplosionTestBoard board;
  board.Plant({4, 4}, ExplosionType::HorizontalRocket);
  // The origin (4, 5) holds a bead, so there is no pair to combine and the rocket fires alone.
  board.Swap({4, 5}, {4, 4});
  ExplosionActivationData& fired = board.Step();
  ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
  EXPECT_TRUE(fired.ActivatedCombinations().empty());
  const SlotSet& causes = *fired.ExplosionsHitData()[0].HitsData[0].HitData->CauseSlots;
  // Compared as a whole set, so a cause too many fails just like a missing one.
  EXPECT_EQ(causes, (SlotSet{&board.SlotAt({4, 5}), &board.SlotAt({4, 4})}));
}

TEST_F(ExplosionActivationTest, AKindWithoutAHandlerIsRefused) {
  ExplosionTestBoard board;
  // Scheduling a kind without a handler goes through; the refusal comes when the explosion is due.
  // With no delay that is the first step.
  board.Explosions().AddDelayedExplosion(&board.SlotAt({1, 1}), {}, ExplosionType::Rocket, 0.0f);
  EXPECT_THROW(board.Step(), std::out_of_range);
}

TEST_F(ExplosionActivationTest, EveryExplosionAndCombinationShakesTheBoardByItsOwnKind) {
  // The shaker exists before the board, because the board's bindings take it as a ready instance.
  auto* shaker = &engine::GameObject::Create("Board").AddComponent<board_view::ShakeController>();
  ExplosionTestBoard board(ExplosionTestBoard::NoThreeRows(), [shaker](di::DiContainer& c) {
    c.Bind<board_view::ShakeController>().FromInstance(*shaker);
    c.BindInterfacesAndSelfTo<board_view::ExplosionPresentationHandler>().AsSingle();
  });
  // No camera: a push is the cell's position times the record's intensity.
  board.presentation.explosionShakes = {{ExplosionType::Bomb, {0.0f, 1.0f, 0.0f}},
                                        {ExplosionType::DoubleBombCombination, {0.0f, 2.0f, 0.0f}}};
  for (Int2 coord : {Int2{2, 2}, Int2{6, 6}, Int2{6, 7}}) board.Plant(coord, ExplosionType::Bomb);
  // The positions and intensities differ so that each impulse can be told apart: (-1, 2) times 2
  // is (-2, 4) for the pair, (1, 0.5) times 1 is itself for the lone bomb.
  board.SlotAt({2, 2}).Position = {1.0f, 0.5f};
  board.SlotAt({6, 6}).Position = {-1.0f, 2.0f};
  // The lone bomb is requested before the swap is made, yet its shake is expected last: the order
  // comes from how the step works through its sources, not from who asked first.
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({2, 2})] = {};
  board.Swap({6, 7}, {6, 6});
  board.Step();

  EXPECT_EQ(shaker->Impulses(), (std::vector<engine::Vector2>{{-2.0f, 4.0f}, {1.0f, 0.5f}}))
      << "the pair's shake from the destination cell first, then the lone bomb's";
}

}  // namespace
}  // namespace tilvane::board
