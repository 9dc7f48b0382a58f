/*
 * Checks how the board's cell views shrink away when DisappearBoard runs. Cells of the current
 * region start after a delay given by their place in it, cells outside start at once, and the
 * callback comes when the last cell is done. The fixture gives each cell a view, and the test
 * steps time forward and reads the scales.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/BoardDisappearPresentationHandler.h"
#include "board_view/SlotFacade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// A board of 6 x 3 cells whose current region is x 0..3; each cell has a bare view to watch its scale.
class BoardDisappearPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  BoardDisappearPresentationTest() {
    // Shrinking takes 0.5 s and one step of delay is 0.25 s.
    animations.boardEntitiesDisappearAnimation = {0.5f, 0.0f, 0.25f, tween::Ease::Linear};
    di::DiContainer& c = scope.Container();
    c.Bind<board::AnimationsConfig>().FromInstance(animations);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindInterfacesAndSelfTo<BoardDisappearPresentationHandler>().AsSingle();
    scope.AddBlock(0, 0, 6, 3);
    scope.FinishBoard();
    std::vector<board::Int2> region;
    for (board::Slot* slot : scope.Slots().GetAllSlots()) {
      slot->Facade = &engine::GameObject::Create("Slot").AddComponent<SlotFacade>();
      if (slot->Coord.x <= 3) region.push_back(slot->Coord);
    }
    scope.Slots().SetCurrentRegionSlots(region);
  }
  BoardDisappearPresentationHandler& Handler() { return scope.Get<BoardDisappearPresentationHandler>(); }
  float ScaleAt(board::Int2 coord) { return scope.Slots().Get(coord).Facade->transform().LocalScale().x; }

  board::AnimationsConfig animations;
  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  // Declared last and so destroyed first, while the config its container refers to still exists.
  board::testing::BoardTestScope scope{6, 3};
};

TEST_F(BoardDisappearPresentationTest, TheRegionShrinksFromTheCornersDistanceToTheCentreAndReportsOnce) {
  const float degree = 0.25f;
  // The table is not mirrored: corners at x 0 wait nothing, those at x 3 one step, and (1,1), not
  // (2,1), waits longest.
  const std::map<std::pair<int, int>, float> delays{
      {{0, 0}, 0.0f}, {{0, 2}, 0.0f}, {{3, 0}, degree}, {{3, 2}, degree}, {{1, 1}, 2 * degree}, {{2, 1}, degree}};
  for (const auto& [coord, delay] : delays)
    EXPECT_FLOAT_EQ(Handler().GetDisappearDelay({coord.first, coord.second}), delay)
        << coord.first << "," << coord.second;

  int completed = 0;
  Handler().DisappearBoard([&] { ++completed; });
  // (1,1) starts at 0.5 s, so it is still whole; (5,1) is at 1 - 0.45 / 0.5 = 0.1.
  harness.RunFor(0.45);
  EXPECT_FLOAT_EQ(ScaleAt({1, 1}), 1.0f) << "the centre waits two steps";
  EXPECT_LT(ScaleAt({5, 1}), 0.2f) << "a cell of another region shrinks at once";
  // Now at 0.52 s: undelayed cells are done, but (1,1) has barely begun.
  harness.RunFor(0.07);
  EXPECT_FLOAT_EQ(ScaleAt({0, 0}), 0.0f);
  EXPECT_FLOAT_EQ(ScaleAt({5, 1}), 0.0f);
  EXPECT_EQ(completed, 0);
  harness.RunFor(0.5);
  EXPECT_EQ(completed, 1) << "at 2 x Degree + Duration";
  EXPECT_FLOAT_EQ(ScaleAt({1, 1}), 0.0f);
  // Another second would reveal a repeated callback.
  harness.RunFor(1.0);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace tilvane::board_view
