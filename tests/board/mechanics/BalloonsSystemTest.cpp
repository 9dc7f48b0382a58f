/*
 * Checks how BalloonsSystem groups touching balloons of one type into a bunch, draws strings
 * between them and, when one is popped, finishes the others after a delay that grows with
 * distance. Build sets up a board and its balloons, and has to run first in a test. Pop reports
 * one destroyed balloon to the system and then steps only the hit queue, so the steps it returns
 * show the delays the system asked for. Those are compared with StepsFor, which turns a distance
 * into a number of queue steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/BalloonsSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

using Cell = std::pair<int, int>;

constexpr float HitDelay = 0.1f;
// Does not divide HitDelay evenly, so a delay ends inside a step and the hit comes out in the
// first step that reaches it.
constexpr float Step = 0.035f;

// Balloons placed on the empty cells of a small board, each with a view recording its strings.
class BalloonsSystemTest : public tilvane::testing::HarnessTest {
 protected:
  void Build(std::vector<std::string_view> rows, std::vector<std::pair<Int2, ItemType>> balloons) {
    board = std::make_unique<ExplosionTestBoard>(std::move(rows), [](di::DiContainer& c) {
      c.BindInterfacesAndSelfTo<BalloonsSystem>().AsSingle();
    });
    board->presentation.balloonsHitDelay = HitDelay;
    for (auto [coord, type] : balloons) {
      ItemModel model = test::Plain(type);
      model.parentItemType = ItemType::Balloon;
      model.acceptsFullHit = true;
      board->Put(board->SlotAt(coord), board->OwnItemModel(model));
      Item* balloon = board->StackAt(coord)->GetItem(type);
      // References into a std::map stay valid as more cells are added, so the view can stay
      // attached while the loop inserts further ones.
      auto& view = views[{coord.x, coord.y}];
      view.view.AttachTo(*balloon);
      view.strategy = std::make_unique<BalloonStrategy>(view.view.facade, board->Get<ItemStrategyHelper>());
      view.view.facade.Strategy = view.strategy.get();
      items[{coord.x, coord.y}] = balloon;
    }
    // The strings are played during this call, so the balloons must be placed and their views
    // attached by now.
    System().OnBoardCreationComplete();
  }
  BalloonsSystem& System() { return board->System<BalloonsSystem>(); }
  // Pops the balloon on coord, then runs the hit queue until it is quiet; returns, for each stack given a full
  // hit, the step in which the queue passed it on.
  std::map<Cell, int> Pop(Cell cell) {
    board->Frame<HitData>().DestroyedItems.push_back(items.at(cell)->shared_from_this());
    System().Update(Step);
    board->EndFrame();
    std::map<Cell, int> released;
    // Twenty steps cover 0.7 s, well past the 0.3 s needed by the farthest balloon in these tests.
    // BalloonsSystem is not updated here; the waiting is done by the queue.
    for (int step = 1; step <= 20; ++step) {
      board->System<MechanicHitActivationSystem>().Update(Step);
      for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToFullHit)
        released[{stack->ParentSlot()->Coord.x, stack->ParentSlot()->Coord.y}] = step;
      board->EndFrame();
    }
    return released;
  }
  // Rounds up to whole steps: one cell is 0.1 / 0.035 = 2.86, so step 3; two cells give step 6 and
  // three give step 9.
  static int StepsFor(int distance) { return static_cast<int>(std::ceil(distance * HitDelay / Step)); }

  struct View {
    RecordedView view;
    std::unique_ptr<BalloonStrategy> strategy;
  };
  std::unique_ptr<ExplosionTestBoard> board;
  std::map<Cell, View> views;
  std::map<Cell, Item*> items;
};

TEST_F(BalloonsSystemTest, APoppedBalloonFinishesItsBunchFartherOnesLaterAndOnlyOnce) {
  Build({"bgrb", "g...", "..gr"}, {{{1, 0}, ItemType::RedBalloon},
                                   {{1, 1}, ItemType::RedBalloon},
                                   {{2, 1}, ItemType::RedBalloon},
                                   {{3, 1}, ItemType::RedBalloon},
                                   {{0, 0}, ItemType::BlueBalloon}});
  // (1,1) has red neighbours to its right and below; to its left and above are beads, which get no
  // string.
  EXPECT_EQ(views[Cell(1, 1)].view.player.played, (std::vector<std::string>{"line_right@1", "line_down@4"}));
  EXPECT_EQ(views[Cell(1, 0)].view.player.played, (std::vector<std::string>{"line_up@2"}))
      << "no string to the blue balloon beside it";
  EXPECT_TRUE(views[Cell(0, 0)].view.player.played.empty()) << "a bunch of one has no strings";

  const std::map<Cell, int> released = Pop(Cell(1, 0));
  // The map is compared whole, so it also proves that neither the popped balloon nor the blue one
  // is given a hit.
  EXPECT_EQ(released, (std::map<Cell, int>{{{1, 1}, StepsFor(1)}, {{2, 1}, StepsFor(2)}, {{3, 1}, StepsFor(3)}}));
  EXPECT_EQ(System().ChunkOf(*items[Cell(2, 1)]), nullptr);

  EXPECT_TRUE(Pop(Cell(2, 1)).empty()) << "the bunch popped once";
}

TEST_F(BalloonsSystemTest, DelaysFollowStraightStepsNotThePathThroughTheBunch) {
  // A U over the bead on (1,0): (0,0) up to (0,1), across to (2,1), down to (2,0).
  Build({"...", ".g."}, {{{0, 0}, ItemType::BlueBalloon},
                         {{0, 1}, ItemType::BlueBalloon},
                         {{1, 1}, ItemType::BlueBalloon},
                         {{2, 1}, ItemType::BlueBalloon},
                         {{2, 0}, ItemType::BlueBalloon}});
  const std::map<Cell, int> released = Pop(Cell(0, 0));
  // Distance is columns plus rows: (1,1) is 2 away and comes out in step 6, where a diagonal of
  // 1.41 would give step 5. Counting along the bunch would put (2,0) in step 12 instead of 6.
  EXPECT_EQ(released, (std::map<Cell, int>{{Cell(0, 1), StepsFor(1)},
                                           {Cell(1, 1), StepsFor(2)},
                                           {Cell(2, 1), StepsFor(3)},
                                           {Cell(2, 0), StepsFor(2)}}))
      << "(2,0) is two straight steps away, four along the bunch";
}

}  // namespace
}  // namespace tilvane::board
