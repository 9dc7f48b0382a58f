/*
 * Drives the paper plane systems over small test boards: pieces are placed, the targeting scores
 * the cells, and planes then ask for a target or go off through an explosion. Scores are taken
 * when the region is worked out, so pieces belong on the board before that, unless a test is about
 * late changes. One list of hits can carry both the cells around the plane and the cells it flies
 * to; the tests set two different delays and tell the hits apart by them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/UserActionData.h"
#include "board/systems/PaperPlaneHotDogTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "platform/core/Random.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class PaperPlaneTest : public tilvane::testing::HarnessTest {
 protected:
  // A new fixture is built for each test, so each one starts from the same random state, whatever
  // ran before it.
  PaperPlaneTest() { core::Random::InitState(11); }

  // Targeting over the board as it stands, as at the start of the level.
  static PaperPlaneTargetSystem& Targeting(ExplosionTestBoard& board) {
    PaperPlaneTargetSystem& targeting = board.System<PaperPlaneTargetSystem>();
    // This call does the scoring. A piece put down after it keeps a score of 0 until the targeting
    // works the scores out again.
    targeting.OnRegionChange(nullptr);
    return targeting;
  }
  // A box goal of the amount; a box is worth the goal's remaining amount to a plane.
  static const ItemModel& BoxGoal(ExplosionTestBoard& board, std::int32_t amount) {
    board.level.nonRegionSpecificTargets = {TargetData{.type = TargetItem::Box, .amount = amount}};
    board.Get<TargetManager>().GenerateTargets();
    ItemModel box = test::Plain(ItemType::Box);
    box.relatedTargetItems = {TargetItem::Box};
    box.paperPlaneCoefficient = box.paperPlaneTargetCoefficient = 1;
    return board.OwnItemModel(box);
  }
  // Diagonal cells count as beside: from (4, 4), the cell (5, 5) does and (6, 4) does not.
  static bool IsBesideOrOn(Int2 plane, Int2 cell) {
    return std::abs(plane.x - cell.x) <= 1 && std::abs(plane.y - cell.y) <= 1;
  }
  static std::vector<Int2> TargetsOf(const ExplosionHitData& explosion, float flight) {
    std::vector<Int2> targets;
    // The delay is compared exactly, so pass the very value the presentation was given; a computed
    // time could miss by a rounding step.
    for (const DelayedSlotHitData& hit : explosion.HitsData)
      if (hit.Delay == flight) targets.push_back(hit.HitData->Slot->Coord);
    return targets;
  }
};

TEST_F(PaperPlaneTest, APlaneFliesToGoalCellsAwayFromItselfAndPlanesOfOneRankingTakeDifferentCells) {
  ExplosionTestBoard board;
  const ItemModel& box = BoxGoal(board, 20);
  for (Int2 cell : {Int2{5, 5}, Int2{0, 0}, Int2{8, 8}}) board.Put(board.SlotAt(cell), box);
  PaperPlaneTargetSystem& targeting = Targeting(board);
  EXPECT_EQ(board.StackAt({0, 0})->PaperPlanePoint, 20);

  // All three boxes score alike, but (5, 5) touches the plane at (4, 4), which leaves the two
  // corners.
  Slot* plane = &board.SlotAt({4, 4});
  Slot* first = targeting.GetTargetSlot(plane);
  Slot* second = targeting.GetTargetSlot(plane);
  ASSERT_TRUE(first && second);
  std::vector<Int2> both{first->Coord, second->Coord};
  std::sort(both.begin(), both.end(), [](Int2 a, Int2 b) { return a.x < b.x; });
  EXPECT_EQ(both, (std::vector<Int2>{{0, 0}, {8, 8}})) << "the box beside the plane is not a target";
  // Both corners are taken now, since the targeting remembers between calls which cells it gave
  // out; with no scored cell left it falls back to a random one.
  Slot* third = targeting.GetTargetSlot(plane);
  EXPECT_FALSE(IsBesideOrOn(plane->Coord, third->Coord)) << "then a random cell away from the plane";
}

TEST_F(PaperPlaneTest, APlaneBlockerScoresLowestUnlessSomethingOnItsCellDefusesIt) {
  struct Case {
    const char* name;
    bool defusingTile;
    bool defusingPiece;
    std::int32_t point;
  };
  for (const Case& c : {Case{"alone", false, false, PaperPlaneTargetSystem::BlockerPoint},
                        Case{"on a defusing tile", true, false, 3},
                        Case{"under a defusing piece", false, true, 3}}) {
    ExplosionTestBoard board;
    ItemModel blocker = test::Plain(ItemType::Box);
    blocker.blocksPaperPlane = true;
    blocker.paperPlaneCoefficient = 1;
    blocker.paperPlaneLayerCoefficient = 3;
    ItemStack& stack = board.Put(board.SlotAt({2, 2}), board.OwnItemModel(blocker));
    // The piece goes on the blocker's own stack and the tile on its slot, so defusing is checked
    // from both places on one cell.
    if (c.defusingPiece) {
      ItemModel defusing = test::Plain(ItemType::Cookie);
      defusing.defusePaperPlaneBlocker = true;
      stack.AddItem(board.OwnItemModel(defusing));
    }
    if (c.defusingTile) {
      TileModel tile;
      tile.tileType = TileType::Oil;
      tile.defusePaperPlaneBlocker = true;
      board.SlotAt({2, 2}).AddTile(board.OwnTileModel(tile));
    }
    PaperPlaneTargetSystem& targeting = Targeting(board);
    EXPECT_EQ(board.StackAt({2, 2})->PaperPlanePoint, c.point) << c.name;
    const auto& ranked = targeting.RankedSlots();
    // The ranking runs from the highest score down. A defused blocker leads with its 3; one left
    // alone comes last, behind cells that score nothing.
    EXPECT_EQ(c.point > 0 ? ranked.front() : ranked.back(), &board.SlotAt({2, 2})) << c.name;
  }
}

TEST_F(PaperPlaneTest, WithNothingScoringAPlaneFliesToARandomCellOffItsCellAndItsStraightNeighbours) {
  ExplosionTestBoard board({"brg", "gbr", "rgb"});
  PaperPlaneTargetSystem& targeting = Targeting(board);
  std::vector<Int2> seen;
  for (int i = 0; i < 40; ++i) {
    const Int2 target = targeting.GetTargetSlot(&board.SlotAt({1, 1}))->Coord;
    // From the centre of a 3 by 3 board the sum is 0 for the plane's own cell, 1 for the straight
    // neighbours and 2 for the corners, so a sum of 2 admits corners only.
    EXPECT_TRUE(std::abs(target.x - 1) + std::abs(target.y - 1) == 2) << target.ToString();
    if (std::find(seen.begin(), seen.end(), target) == seen.end()) seen.push_back(target);
  }
  EXPECT_EQ(seen.size(), 4u) << "every corner can be drawn";
}

TEST_F(PaperPlaneTest, BeforeAnyRegionIsWorkedOutAPlaneHasNoTargetRatherThanFailing) {
  ExplosionTestBoard board({"brg", "gbr", "rgb"});
  PaperPlaneTargetSystem& targeting = board.System<PaperPlaneTargetSystem>();
  EXPECT_EQ(targeting.GetTargetSlot(&board.SlotAt({1, 1})), nullptr);
}

TEST_F(PaperPlaneTest, ScoresAreWorkedOutAgainOnlyAfterTheBoardRestedSixtyStepsSinceThePlayerActed) {
  ExplosionTestBoard board;
  const ItemModel& box = BoxGoal(board, 20);
  PaperPlaneTargetSystem& targeting = Targeting(board);
  // This box comes after the scoring, so only a second scoring can find it.
  board.Put(board.SlotAt({7, 7}), box);
  board.Frame<UserActionData>().SuccessfulTaps.push_back(board.StackAt({0, 0}));
  auto& stability = board.Session<SessionStabilityData>();
  stability.StabilityFrames = 0;
  targeting.Update(0.125f);
  board.EndFrame();
  // Only the frame count differs between the two updates that follow, 59 and then 60, so the
  // change in score comes from it and not from the time passed.
  stability.StabilityFrames = 59;
  targeting.Update(0.125f);
  EXPECT_EQ(board.StackAt({7, 7})->PaperPlanePoint, 0) << "not yet rested long enough";
  EXPECT_NE(targeting.RankedSlots().front(), &board.SlotAt({7, 7}));
  stability.StabilityFrames = 60;
  targeting.Update(0.125f);
  EXPECT_EQ(board.StackAt({7, 7})->PaperPlanePoint, 20);
  EXPECT_EQ(targeting.RankedSlots().front(), &board.SlotAt({7, 7}));
}

TEST_F(PaperPlaneTest, AHotDogScoresTheOccupiedCellsOnItsWayDownClosestFirst) {
  ExplosionTestBoard board;
  ItemModel hotDog = test::Plain(ItemType::Hotdog);
  hotDog.paperPlaneCoefficient = 2;
  board.Put(board.SlotAt({4, 8}), board.OwnItemModel(hotDog));
  // Links (4, 8) down to (4, 0), well past the landing cell, so the zero at (4, 4) shows that the
  // way was cut there and not for want of a link.
  for (int y = 8; y > 0; --y) board.SlotAt({4, y}).StraightOutgoingSlot = &board.SlotAt({4, y - 1});
  board.SlotAt({4, 5}).LandingType = LandingType::ExplicitHotdogLanding;
  board.SlotAt({4, 6}).CurrentItemStack = nullptr;  // a hole in the pieces scores nothing
  auto& hotDogs = board.System<PaperPlaneHotDogTargetSystem>();
  hotDogs.OnRegionChange(nullptr);
  // The cells below the hot dog count down 5, 4, 3, and the coefficient of 2 is added. The hole
  // scores nothing but still uses up the 4, so the landing cell gets 3 + 2.
  EXPECT_EQ(board.SlotAt({4, 7}).CustomPaperPlanePoint, 5 + 2);
  EXPECT_EQ(board.SlotAt({4, 6}).CustomPaperPlanePoint, 0);
  EXPECT_EQ(board.SlotAt({4, 5}).CustomPaperPlanePoint, 3 + 2) << "the landing cell ends the way";
  EXPECT_EQ(board.SlotAt({4, 4}).CustomPaperPlanePoint, 0);
  EXPECT_TRUE(hotDogs.TakePathsChanged());

  // The hot dog still lies on its cell, so the score goes because the frame lists it as destroyed.
  board.Frame<HitData>().DestroyedItems.push_back(board.StackAt({4, 8})->Items()[0]);
  hotDogs.Update(0.125f);
  EXPECT_EQ(board.SlotAt({4, 7}).CustomPaperPlanePoint, 0) << "a destroyed hot dog leaves no score behind";
}

TEST_F(PaperPlaneTest, APlaneAloneHitsItsCrossInTheRegionAndItsTargetWhenTheFlightEnds) {
  for (bool doublePowerUp : {false, true}) {
    ExplosionTestBoard board;
    board.presentation.paperPlaneHitDelay = 0.05f;
    board.presentation.paperPlaneDesiredAnimationDuration = 2.333f;
    board.Session<SessionExplosionData>().IsDoublePaperPlaneActive = doublePowerUp;
    Targeting(board);
    // On the left edge the cross loses one arm: (-1, 4) is off the board, which leaves four cells
    // of five.
    board.Plant({0, 4}, ExplosionType::PaperPlane);
    board.Frame<ExplosionActivationData>().TargetItemStacksToCauses[board.StackAt({0, 4})] = {};
    ExplosionActivationData& fired = board.Step();
    ASSERT_EQ(fired.ExplosionsHitData().size(), 1u);
    const ExplosionHitData& hits = fired.ExplosionsHitData()[0];
    const std::vector<Int2> targets = TargetsOf(hits, 2.333f);
    ASSERT_EQ(targets.size(), doublePowerUp ? 2u : 1u) << "the power-up sends one more plane";
    for (Int2 target : targets) EXPECT_FALSE(IsBesideOrOn({0, 4}, target)) << target.ToString();
    std::vector<Int2> cross;
    for (const DelayedSlotHitData& hit : hits.HitsData)
      if (hit.Delay == 0.05f) {
        cross.push_back(hit.HitData->Slot->Coord);
        EXPECT_EQ(hit.HitData->SidesToExplode.size(), (hit.HitData->Slot->Coord == Int2{0, 4} ? 4u : 1u));
      }
    // The hits are not sorted first, so their order counts too: column by column, from low y to
    // high.
    EXPECT_EQ(cross, (std::vector<Int2>{{0, 3}, {0, 4}, {0, 5}, {1, 4}}));
    const DelayedSlotHitData& right = *std::find_if(hits.HitsData.begin(), hits.HitsData.end(), [](const auto& h) {
      return h.HitData->Slot->Coord == Int2{1, 4};
    });
    EXPECT_EQ(right.HitData->SidesToExplode, (std::vector<Side>{Side::Left})) << "the side facing the plane";
  }
}

TEST_F(PaperPlaneTest, EachPaperPlaneCombinationFinishesOnceAndSendsItsPlanes) {
  struct Case {
    ExplosionType partner;
    ExplosionType combination;
    std::size_t areaHits;
    std::size_t planeHits;
    ExplosionType carried;
  };
  // Two planes together hit a square of nine and send three planes that hit. A plane with another
  // partner hits a cross of five and carries the partner's explosion to its landing cell, so no
  // plain plane hit is expected.
  const std::vector<Case> cases = {
      {ExplosionType::PaperPlane, ExplosionType::DoublePaperPlaneCombination, 9, 3, ExplosionType::None},
      {ExplosionType::Bomb, ExplosionType::BombPaperPlaneCombination, 5, 0, ExplosionType::Bomb},
      {ExplosionType::VerticalRocket, ExplosionType::VerticalRocketPaperPlaneCombination, 5, 0,
       ExplosionType::VerticalRocket},
      {ExplosionType::HorizontalRocket, ExplosionType::HorizontalRocketPaperPlaneCombination, 5, 0,
       ExplosionType::HorizontalRocket},
  };
  for (const Case& c : cases) {
    ExplosionTestBoard board;
    board.presentation.paperPlaneHitDelay = 0.05f;
    board.presentation.paperPlaneDesiredAnimationDuration = 2.333f;
    Targeting(board);
    board.Plant({4, 4}, ExplosionType::PaperPlane);
    board.Plant({4, 5}, c.partner);
    CombinationExplosionProcessingData data(&board.SlotAt({4, 4}), board.StackAt({4, 4})->Items()[0],
                                            board.StackAt({4, 5})->Items()[0]);
    ASSERT_EQ(data.ExplosionType, c.combination);
    int finished = 0;
    // Starts at a value the expected count does not have, so a callback that never runs fails the
    // check for 0 as well.
    std::size_t hitsWhenFinished = 99;
    board.Explosions().GetCombinationExplosionHandler(c.combination)->HandleExplosion(data, [&] {
      ++finished;
      hitsWhenFinished = board.Explosions().ToHitSlots().size();
    });
    EXPECT_EQ(finished, 1) << static_cast<int>(c.combination);
    EXPECT_EQ(hitsWhenFinished, 0u) << "released before anything is hit";
    // Both pieces lie within the shape around (4, 4), so a cross counts three hits here and two
    // that still wait, and a square seven and two.
    std::size_t area = 0, planes = 0;
    for (const DelayedSlotHitData& hit : board.Explosions().ToHitSlots()) {
      area += hit.Delay == 0.05f;
      if (hit.Delay == 2.333f) {
        ++planes;
        EXPECT_FALSE(IsBesideOrOn({4, 4}, hit.HitData->Slot->Coord));
      }
    }
    // The two pieces still lie on their cells here: their hits wait for the pieces to be gone.
    EXPECT_EQ(area + board.Explosions().ScheduledPossibleExplosions().size(), c.areaHits)
        << static_cast<int>(c.combination);
    EXPECT_EQ(planes, c.planeHits) << static_cast<int>(c.combination);
    const auto& scheduled = board.Explosions().ScheduledExplosiveActivations();
    if (c.carried == ExplosionType::None) {
      EXPECT_TRUE(scheduled.empty());
      continue;
    }
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].ExplosionProcessingData->ExplosionType, c.carried);
    EXPECT_FLOAT_EQ(scheduled[0].Delay, 2.333f) << "it goes off where the plane lands, whatever lies there";
    EXPECT_FALSE(IsBesideOrOn({4, 4}, scheduled[0].ExplosionProcessingData->Slot->Coord));
    EXPECT_EQ(scheduled[0].ExplosionProcessingData->CauseSlots->count(&board.SlotAt({4, 4})), 1u);
  }
}

TEST_F(PaperPlaneTest, TwoSwappedPlanesReleaseTheirPiecesThenHitTheSquareAndSendThreePlanesWithoutFiringAgain) {
  ExplosionTestBoard board;
  board.presentation.paperPlaneHitDelay = 0.05f;
  board.presentation.paperPlaneDesiredAnimationDuration = 2.333f;
  Targeting(board);
  board.Plant({4, 5}, ExplosionType::PaperPlane);
  board.Plant({4, 4}, ExplosionType::PaperPlane);
  board.Swap({4, 5}, {4, 4});
  ExplosionActivationData& fired = board.Step();
  // One entry is the release of the two swapped pieces, the other the shape they make together; a
  // plane going off by itself would add a third.
  ASSERT_EQ(fired.ExplosionsHitData().size(), 2u) << "neither plane fires again";
  EXPECT_EQ(fired.ExplosionsHitData()[0].HitsData.size(), 2u);
  const ExplosionHitData& shape = fired.ExplosionsHitData()[1];
  EXPECT_EQ(TargetsOf(shape, 2.333f).size(), 3u);
  EXPECT_EQ(TargetsOf(shape, 0.05f).size(), 9u);
  // Unlike in the test that calls the handler directly, the pieces are gone before the shape hits,
  // so none of its nine hits has to wait.
  EXPECT_TRUE(board.Explosions().ScheduledPossibleExplosions().empty());
}

}  // namespace
}  // namespace tilvane::board
