/*
 * Checks what the explosion handlers do once a piece or pair goes off: the cells they hit and in
 * what order, the delays, the rockets they schedule, and the effect views they show. One test
 * calls the combination handlers directly with a callback that counts how often they finish. The
 * pattern test reads the shapes as plain data. The others plant pieces, request or swap them, run
 * one step and read the activation data, the schedule or the views, so they also depend on the
 * activation system passing its work on to the right handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/HitData.h"
#include "board/systems/ExplosionPatterns.h"
#include "board/systems/ICombinationExplosionHandler.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BombEffectController.h"
#include "board_view/RocketEffectController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class ExplosionHandlersTest : public tilvane::testing::HarnessTest {
 protected:
  // Works on a copy. Sides are compared as a set, since their order within a hit or pattern cell
  // is not part of what is tested.
  static std::vector<Side> Sorted(std::vector<Side> sides) {
    std::sort(sides.begin(), sides.end());
    return sides;
  }
  // Null means the explosion does not touch the cell, which is how the locked cell in the bomb
  // test is checked.
  static const DelayedSlotHitData* HitOn(const ExplosionHitData& explosion, Int2 coord) {
    for (const DelayedSlotHitData& hit : explosion.HitsData)
      if (hit.HitData->Slot->Coord == coord) return &hit;
    return nullptr;
  }
};

// Both pieces stay locked until their handler lets them go: a handler that finishes twice releases cells
// another explosion may already hold, one that never finishes leaves the board locked for good.
TEST_F(ExplosionHandlersTest, EveryCombinationFinishesExactlyOnce) {
  // The two pieces that meet and the combination expected from them; the primary piece stands on
  // the cell the combination fires from.
  struct Case {
    ExplosionType primary;
    ExplosionType partner;
    ExplosionType combination;
  };
  const Case cases[] = {
      {ExplosionType::Bomb, ExplosionType::Bomb, ExplosionType::DoubleBombCombination},
      {ExplosionType::VerticalRocket, ExplosionType::HorizontalRocket, ExplosionType::DoubleRocketCombination},
      {ExplosionType::Bomb, ExplosionType::VerticalRocket, ExplosionType::RocketBombCombination},
      {ExplosionType::PaperPlane, ExplosionType::PaperPlane, ExplosionType::DoublePaperPlaneCombination},
      {ExplosionType::PaperPlane, ExplosionType::Bomb, ExplosionType::BombPaperPlaneCombination},
      {ExplosionType::PaperPlane, ExplosionType::VerticalRocket, ExplosionType::VerticalRocketPaperPlaneCombination},
      {ExplosionType::PaperPlane, ExplosionType::HorizontalRocket,
       ExplosionType::HorizontalRocketPaperPlaneCombination},
      {ExplosionType::Rainbow, ExplosionType::Rainbow, ExplosionType::DoubleRainbowCombination},
      {ExplosionType::Rainbow, ExplosionType::Bomb, ExplosionType::RainbowBombCombination},
      {ExplosionType::Rainbow, ExplosionType::HorizontalRocket, ExplosionType::RainbowRocketCombination},
      {ExplosionType::Rainbow, ExplosionType::PaperPlane, ExplosionType::RainbowPaperPlaneCombination},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.combination));
    ExplosionTestBoard board;
    // Each delay is well below the six seconds run below, so a handler that waits for its effects
    // still has ample time to finish.
    board.presentation.rainbowDelay = 0.02f;
    board.presentation.rainbowDestroyDelay = 0.1f;
    board.presentation.paperPlaneHitDelay = 0.05f;
    board.presentation.paperPlaneDesiredAnimationDuration = 0.5f;
    board.animations.doubleRainbowInitialDelay = 0.2f;
    board.level.beadColors = {BeadColor::Blue, BeadColor::Red, BeadColor::Green};
    board.Plant({4, 4}, c.primary);
    board.Plant({4, 5}, c.partner);
    // The combination's kind is worked out from the two items and checked before the handler is
    // looked up. A wrong pairing therefore fails here and not as a handler that misbehaves.
    CombinationExplosionProcessingData data(&board.SlotAt({4, 4}), board.StackAt({4, 4})->Items()[0],
                                            board.StackAt({4, 5})->Items()[0]);
    ASSERT_EQ(data.ExplosionType, c.combination);
    ICombinationExplosionHandler* handler = board.Explosions().GetCombinationExplosionHandler(c.combination);
    ASSERT_NE(handler, nullptr);
    int finished = 0;
    handler->HandleExplosion(data, [&finished] { ++finished; });
    // A handler may finish inside the call or only frames later, so zero and one are both fine at
    // this point.
    EXPECT_LE(finished, 1);
    // Runs on far past the expected end, so that a second call of the callback has time to show up
    // as well as a late first one.
    harness.RunFor(6.0);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(ExplosionHandlersTest, BombShapesListTheirCellsInFiringOrderWithTheSidesFacingTheShape) {
  const auto bomb = ExplosionPatterns::BombPattern();
  const auto pair = ExplosionPatterns::DoubleBombCombinationPattern();
  // The bomb is a 5 by 5 square without its four corners: 25 - 4 = 21. The double shape has rows
  // of 3, 5, 7, 7, 7, 5 and 3 cells, which makes 37.
  ASSERT_EQ(bomb.size(), 21u);
  ASSERT_EQ(pair.size(), 37u);
  EXPECT_EQ(bomb[0].Offset, (Int2{0, 0}));
  EXPECT_EQ(bomb[1].Offset, (Int2{-1, -2})) << "then the bottom row from the left";
  EXPECT_EQ(bomb[20].Offset, (Int2{1, 2}));
  // The double shape begins with the same 21 offsets in the same order. Index 21 is therefore the
  // first cell it adds, at the left of its own bottom row.
  for (std::size_t i = 0; i < bomb.size(); ++i) EXPECT_EQ(pair[i].Offset, bomb[i].Offset) << "the bomb first";
  EXPECT_EQ(pair[21].Offset, (Int2{-1, -3}));
  // The span only views the cells and does not own them, so the shapes above have to outlive the
  // table.
  struct Rim {
    std::span<const ExplosionPatternCell> shape;
    Int2 offset;
    std::vector<Side> sides;
  };
  // A side is listed when the neighbour on that side belongs to the shape too. For (-1, -2) in the
  // bomb those are the cells above and to the right, hence Top and Right. The offset (2, 0) has
  // three sides in the bomb but four in the double shape, where (3, 0) is also a member.
  const std::vector<Rim> rims = {
      {bomb, {-1, -2}, {Side::Top, Side::Right}},      {bomb, {0, -2}, {Side::Right, Side::Left, Side::Top}},
      {bomb, {2, 0}, {Side::Top, Side::Bottom, Side::Left}}, {bomb, {1, 2}, {Side::Bottom, Side::Left}},
      {bomb, {1, 1}, {Side::Right, Side::Top, Side::Left, Side::Bottom}},
      {pair, {2, 2}, {Side::Bottom, Side::Left}},      {pair, {3, 0}, {Side::Top, Side::Bottom, Side::Left}},
      {pair, {2, 0}, {Side::Right, Side::Top, Side::Left, Side::Bottom}},
  };
  for (const Rim& rim : rims) {
    const auto it = std::find_if(rim.shape.begin(), rim.shape.end(),
                                 [&](const ExplosionPatternCell& c) { return c.Offset == rim.offset; });
    ASSERT_NE(it, rim.shape.end()) << rim.offset.ToString();
    EXPECT_EQ(Sorted(it->Sides), Sorted(rim.sides)) << rim.offset.ToString();
  }
}

TEST_F(ExplosionHandlersTest, ABombSkipsCellsOutsideTheRegionAndLockedCellsAndDelaysRingsByTheChain) {
  ExplosionTestBoard board;
  board.presentation.bombExplosionPropagationDelay = 0.05f;
  // In the corner the shape keeps the offsets 0 to 2 both ways without (2, 2), that is 9 - 1 = 8
  // cells. The locked stack at (1, 0) takes away one more.
  board.Plant({0, 0}, ExplosionType::Bomb);
  board.StackAt({1, 0})->Lock(LockCause::Gravity);
  // Handed in outside a step, so this request with its distance of 2 is dropped and the record
  // below fires the bomb. Had the distance counted, the bomb's own cell would have a delay of 0.05
  // * 2 = 0.1 instead of 0.
  board.Explosions().TryAddExplosiveToHit(board.StackAt({0, 0}), nullptr, 2, 0.0f);
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({0, 0})] = {};
  ExplosionActivationData& fired = board.Step();
  ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
  const ExplosionHitData& hits = fired.ExplosionsHitData()[0];
  EXPECT_EQ(hits.HitsData.size(), 7u) << "eight cells of the shape lie on the board, one of them locked";
  EXPECT_EQ(HitOn(hits, {1, 0}), nullptr);
  EXPECT_FLOAT_EQ(HitOn(hits, {0, 0})->Delay, 0.0f) << "a bomb fired by the step's record starts a chain";
}

TEST_F(ExplosionHandlersTest, TwoBombsReleaseTheirPiecesFirstThenHitTheDoubleShapeOnce) {
  ExplosionTestBoard board;
  board.Plant({4, 5}, ExplosionType::Bomb);
  board.Plant({4, 4}, ExplosionType::Bomb);
  board.Swap({4, 5}, {4, 4});
  ExplosionActivationData& fired = board.Step();
  // The double shape covers the cells of both bombs, so a bomb still able to fire would add a
  // third explosion. The first entry holds the hits on the two pieces, the second the shape.
  ASSERT_EQ(fired.ExplosionsHitData().size(), 2u) << "neither bomb fires again";
  EXPECT_EQ(fired.ExplosionsHitData()[0].HitsData.size(), 2u);
  const ExplosionHitData& shape = fired.ExplosionsHitData()[1];
  ASSERT_EQ(shape.HitsData.size(), 37u);
  const auto pattern = ExplosionPatterns::DoubleBombCombinationPattern();
  // Hits follow the pattern index by index, moved to the destination cell. From (4, 4) the shape
  // reaches from 1 to 7 both ways, so no cell is cut off and the two lists stay in line.
  for (std::size_t i = 0; i < pattern.size(); ++i)
    EXPECT_EQ(shape.HitsData[i].HitData->Slot->Coord, (Int2{4, 4}) + pattern[i].Offset);
  // The offset (3, 0) is on the outer rim: nothing of the shape lies to its right, so that side is
  // missing from the hit.
  const DelayedSlotHitData& far = *HitOn(shape, {7, 4});
  EXPECT_FLOAT_EQ(far.Delay, 0.18f);
  EXPECT_EQ(Sorted(far.HitData->SidesToExplode), Sorted({Side::Top, Side::Bottom, Side::Left}));
}

TEST_F(ExplosionHandlersTest, RocketPairsScheduleRocketsFromTheCombinationCellAndItsNeighbours) {
  // Rockets and delays are parallel lists in scheduling order: entry i of one belongs to entry i
  // of the other.
  struct Case {
    const char* name;
    Int2 destination;
    ExplosionType origin;
    std::vector<std::pair<Int2, ExplosionType>> rockets;
    std::vector<float> delays;
  };
  // A rocket and a bomb cover three rows and three columns around the destination. On the top row
  // the line above would be row 9, off the board, so two horizontal and three vertical rockets
  // remain. The columns follow the rows 0.6 s later.
  const std::vector<Case> cases = {
      {"two rockets", {4, 4}, ExplosionType::VerticalRocket,
       {{{4, 4}, ExplosionType::VerticalRocket}, {{4, 4}, ExplosionType::HorizontalRocket}}, {0.1f, 0.1f}},
      {"rocket and bomb on the top row", {4, 8}, ExplosionType::Bomb,
       {{{4, 8}, ExplosionType::HorizontalRocket},
        {{4, 7}, ExplosionType::HorizontalRocket},
        {{4, 8}, ExplosionType::VerticalRocket},
        {{5, 8}, ExplosionType::VerticalRocket},
        {{3, 8}, ExplosionType::VerticalRocket}},
       {0.1f, 0.1f, 0.7f, 0.7f, 0.7f}},
  };
  for (const Case& c : cases) {
    ExplosionTestBoard board;
    // The origin is the cell below the destination, (4, 3) or (4, 7). The destination holds a
    // horizontal rocket in both cases, and the origin's piece decides the combination.
    board.Plant(c.destination + Int2{0, -1}, c.origin);
    board.Plant(c.destination, ExplosionType::HorizontalRocket);
    board.Swap(c.destination + Int2{0, -1}, c.destination);
    board.Step();
    // Read straight after the step that took the swap: the rockets are still waiting here, none of
    // them has fired.
    const auto& scheduled = board.Explosions().ScheduledExplosiveActivations();
    // Has to hold before the loop, which uses the schedule's index to read the expected lists.
    ASSERT_EQ(scheduled.size(), c.rockets.size()) << c.name;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
      EXPECT_EQ(scheduled[i].ExplosionProcessingData->Slot->Coord, c.rockets[i].first) << c.name << " " << i;
      EXPECT_EQ(scheduled[i].ExplosionProcessingData->ExplosionType, c.rockets[i].second) << c.name << " " << i;
      EXPECT_FLOAT_EQ(scheduled[i].Delay, c.delays[i]) << c.name << " " << i;
    }
  }
}

TEST_F(ExplosionHandlersTest, ARocketHitsToTheRegionsEdgeCountingHolesAsStepsAndStopsAtABlocker) {
  for (bool blocker : {false, true}) {
    std::vector<std::string_view> rows = ExplosionTestBoard::NoThreeRows();
    // The rows are views and own no text, so the changed row needs a string that stays alive while
    // the board is built. Rows are listed from the top: index 2 of nine is y = 8 - 2 = 6.
    std::string third(rows[2]);
    third[4] = ' ';  // no cell at (4, 6)
    rows[2] = third;
    ExplosionTestBoard board(rows);
    board.presentation.rocketExplosionPropagationDelay = 0.1f;
    board.presentation.rocketExplosionInitialDelay = 0.05f;
    board.Plant({4, 4}, ExplosionType::VerticalRocket);
    // A stack locked by a hit does not stop the rocket and is not skipped either: (4, 3) stays in
    // the expected list.
    board.StackAt({4, 3})->Lock(LockCause::Hit);
    if (blocker) {
      // The blocker is hit itself, at distance 2, and ends the line there: (4, 1) and (4, 0) drop
      // out.
      ItemModel box = test::Plain(ItemType::Box);
      box.isRocketBlocker = true;
      board.Put(board.SlotAt({4, 2}), board.OwnItemModel(box));
    }
    board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 4})] = {};
    ExplosionActivationData& fired = board.Step();
    ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
    const auto& hits = fired.ExplosionsHitData()[0].HitsData;
    // The rocket's own cell, then the upper arm, then the lower, each from the inside out. The
    // hole at (4, 6) gives no hit but still counts as a step, so (4, 7) has distance 3 and a delay
    // of 0.1 * 3 + 0.05 = 0.35.
    std::vector<std::pair<Int2, int>> expected = {{{4, 4}, 0}, {{4, 5}, 1}, {{4, 7}, 3}, {{4, 8}, 4},
                                                  {{4, 3}, 1}, {{4, 2}, 2}};
    if (!blocker) expected.insert(expected.end(), {{{4, 1}, 3}, {{4, 0}, 4}});
    ASSERT_EQ(hits.size(), expected.size()) << "blocker " << blocker;
    EXPECT_EQ(Sorted(hits[0].HitData->SidesToExplode), Sorted({Side::Top, Side::Bottom}));
    // Starts after the rocket's own cell, whose delay is not checked here.
    for (std::size_t i = 1; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].HitData->Slot->Coord, expected[i].first) << i;
      EXPECT_FLOAT_EQ(hits[i].Delay, 0.1f * static_cast<float>(expected[i].second) + 0.05f) << i;
    }
    // Index 3 is (4, 8), not (4, 7), because the hole leaves no entry in the list.
    EXPECT_EQ(hits[3].HitData->CauseSlots->size(), 3u) << "the three cells passed up to (4, 8), itself included";
  }
}

// The board's flying views, made bare from their templates, so a test reads what each was sent to show.
void BindEffectViews(di::DiContainer& c) {
  // The template names must match those given to the factories below, which find the views by
  // name.
  engine::Resources::RegisterTemplate("rocketHalf", [](engine::GameObject& root) {
    root.AddComponent<board_view::RocketEffectController>();
  });
  engine::Resources::RegisterTemplate("blast", [](engine::GameObject& root) {
    root.AddComponent<board_view::BombEffectController>();
  });
  c.BindFactory<RocketEffectFactory>().FromComponentInNewTemplate<board_view::RocketEffectController>("rocketHalf");
  c.BindFactory<BombEffectFactory>().FromComponentInNewTemplate<board_view::BombEffectController>("blast");
}

// Searches the whole engine and not one board, so views left by an earlier round would be counted
// too.
template <class T>
std::vector<T*> Views() {
  return engine::Engine::Current().FindObjectsOfType<T>(true);
}

TEST_F(ExplosionHandlersTest, EachRocketHalfFliesToTheLastCellItsLineReachedAndStopsOnlyAtABlocker) {
  ExplosionTestBoard board(ExplosionTestBoard::NoThreeRows(), BindEffectViews);
  ItemModel box = test::Plain(ItemType::Box);
  box.isRocketBlocker = true;
  board.Put(board.SlotAt({4, 2}), board.OwnItemModel(box));
  board.Plant({4, 4}, ExplosionType::VerticalRocket);
  // This rocket stands on the left edge, so its left half has nowhere to go and ends on its own
  // cell.
  board.Plant({0, 4}, ExplosionType::HorizontalRocket);
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 4})] = {};
  board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({0, 4})] = {};
  board.Step();
  // What one half of a rocket should have been sent: where it starts, its direction, the last cell
  // it reached and whether it stops there.
  struct Half {
    Int2 origin;
    Side side;
    Int2 last;
    bool stops;
  };
  // The end of the board is no reason to stop; the flag is set only for the half that meets the
  // box at (4, 2).
  const std::vector<Half> expected = {{{4, 4}, Side::Top, {4, 8}, false},
                                      {{4, 4}, Side::Bottom, {4, 2}, true},
                                      {{0, 4}, Side::Right, {8, 4}, false},
                                      {{0, 4}, Side::Left, {0, 4}, false}};
  const auto halves = Views<board_view::RocketEffectController>();
  ASSERT_EQ(halves.size(), expected.size());
  for (const Half& half : expected) {
    // Matched by origin and direction, so the test does not depend on the order in which the
    // engine lists the views.
    const auto it = std::find_if(halves.begin(), halves.end(), [&](const board_view::RocketEffectController* view) {
      return view->Data().OriginSlot->Coord == half.origin && view->Data().Direction == half.side;
    });
    ASSERT_NE(it, halves.end()) << half.origin.ToString();
    EXPECT_EQ((*it)->Data().LastSlot->Coord, half.last) << half.origin.ToString();
    EXPECT_EQ((*it)->Data().ShouldStopOnDestination, half.stops) << half.origin.ToString();
  }
}

TEST_F(ExplosionHandlersTest, ABombShowsASingleBlastAndTwoBombsOneDoubleBlastOnTheCombinationCell) {
  for (bool pair : {false, true}) {
    ExplosionTestBoard board(ExplosionTestBoard::NoThreeRows(), BindEffectViews);
    board.Plant({4, 4}, ExplosionType::Bomb);
    if (pair) {
      board.Plant({4, 5}, ExplosionType::Bomb);
      board.Swap({4, 5}, {4, 4});
    } else {
      board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({4, 4})] = {};
    }
    board.Step();
    const auto blasts = Views<board_view::BombEffectController>();
    // One view in both rounds: a pair shows a single blast marked as double, not one for each
    // bomb.
    ASSERT_EQ(blasts.size(), 1u) << "pair " << pair;
    EXPECT_EQ(blasts[0]->transform().Position(), (engine::Vector3{board.SlotAt({4, 4}).Position.x,
                                                                  board.SlotAt({4, 4}).Position.y, 0.0f}));
    EXPECT_EQ(blasts[0]->Data().IsDoubleExplosion, pair);
    harness.Frame();
    // The blasts are removed by hand and a frame is run, as the next round searches the same
    // engine and one left over would make its count 2.
    for (auto* blast : Views<board_view::BombEffectController>()) engine::Destroy(blast->gameObject());
    harness.Frame();
  }
}

}  // namespace
}  // namespace tilvane::board
