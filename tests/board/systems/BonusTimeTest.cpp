/*
 * Steps the bonus time by hand on a 3x3 board and checks how remaining moves become explosives,
 * how these are fired, and when the end is reported. Activate sets the move counter and starts the
 * system; Step then sets the stability flag, updates the system, collects what it asked to fire
 * and closes the frame. Trails and placement run on the harness's clock instead, so a test
 * alternates between Step and RunFor. Fired explosives are not destroyed by anything here, which
 * is why the tests put a bead in their place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/model/core/BonusTimeData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/systems/BonusTimeSystem.h"
#include "board/systems/GameplayManager.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

// A 3x3 board of beads under the bonus time alone: each step sets the stability check by hand, the explosions it
// asks for are read from the step's record, and the presentation's trails run on the harness's clock.
class BonusTimeTest : public tilvane::testing::HarnessTest {
 protected:
  // The manager comes before the board in the member list and is thus initialised first. The
  // board's binding lambda needs that, because it dereferences the manager while the board is
  // being built.
  BonusTimeTest()
      : manager(&engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>()),
        board({"rgb", "gbr", "brg"}, [this](di::DiContainer& c) {
          c.Bind<GameplayManager>().FromInstance(*manager);
          c.BindInterfacesAndSelfTo<board_view::TrailEffectsPresentationHandler>().AsSingle();
          c.BindInterfacesAndSelfTo<board_view::BonusTimePresentationHandler>().AsSingle();
          c.BindInterfacesAndSelfTo<BonusTimeIdleSystem>().AsSingle();
          c.BindInterfacesAndSelfTo<BonusTimeActivatingSystem>().AsSingle();
          c.BindInterfacesAndSelfTo<BonusTimePlacingSystem>().AsSingle();
          c.BindInterfacesAndSelfTo<BonusTimeWaitingSystem>().AsSingle();
          c.BindInterfacesAndSelfTo<BonusTimeSystem>().AsSingle();
        }) {
    // Only its deactivation queue is used: the bonus time is stepped by hand.
    manager->SetEnabled(false);
    // A fixed seed keeps the choice of items the same from run to run.
    core::Random::InitState(7);
    // Effects start 0.2 seconds apart and a trail takes 0.1, so each explosive lands before the
    // next effect starts. The run times in the tests are based on these two values.
    board.presentation.bonusTimeSpawnDelay = 0.2f;
    board.presentation.bonusTimeTrailEffectDuration = 0.1f;
  }

  BonusTimeSystem& Bonus() { return board.System<BonusTimeSystem>(); }
  void Activate(std::int32_t moves) {
    board.Session<LevelData>().SetRemainingMoves(moves);
    Bonus().OnActivated();
  }
  // One board step; the stacks bonus time asked to fire in it.
  std::vector<std::shared_ptr<ItemStack>> Step(float dt = 0.25f, bool stable = true) {
    board.Frame<FrameStabilityData>().IsBoardStableInLastCheck = stable;
    Bonus().Update(dt);
    std::vector<std::shared_ptr<ItemStack>> fired;
    for (const auto& [stack, causes] : board.Frame<ExplosionActivationData>().TargetItemStacksToCauses)
      fired.push_back(stack);
    // The frame's flag is gone after EndFrame, so it is gathered into ended first, as are the
    // fired stacks above.
    ended = ended || board.Frame<BonusTimeData>().IsBonusTimeEnded;
    board.EndFrame();
    return fired;
  }
  // Steps until the placing state is current.
  void StepToPlacing() {
    // Five steps are the limit, so a system that never reaches the state fails the assertion
    // instead of looping forever. The assertion leaves only this helper; the calling test goes on.
    for (int i = 0; i < 5 && Bonus().CurrentSystem() != PlacingState(); ++i) Step();
    ASSERT_EQ(Bonus().CurrentSystem(), PlacingState());
  }
  GameplaySystem* PlacingState() { return &board.Get<BonusTimePlacingSystem>(); }
  std::int32_t Moves() { return board.Session<LevelData>().RemainingMoves(); }
  std::vector<Slot*> ExplosiveSlots() {
    std::vector<Slot*> slots;
    for (Slot* slot : board.Slots().GetCurrentRegionSlots())
      if (slot->CurrentItemStack && slot->CurrentItemStack->IsExplosive()) slots.push_back(slot);
    return slots;
  }
  // What the destruction of a fired explosive leaves: a bead again.
  void Clear(Slot& slot) { board.Put(slot, board.Bead(BeadColor::Red)); }

  GameplayManager* manager;
  testing::ExplosionTestBoard board;
  bool ended = false;
};

TEST_F(BonusTimeTest, MovesLeftBecomeExplosivesOnDistinctColouredItemsThatFireOneByOneBeforeTheEnd) {
  Activate(3);
  StepToPlacing();
  Step(0.02f);
  const auto locked = std::count_if(board.Slots().GetCurrentRegionSlots().begin(),
                                    board.Slots().GetCurrentRegionSlots().end(), [](Slot* slot) {
                                      return slot->CurrentItemStack->IsLockedBy(LockCause::BonusTime);
                                    });
  EXPECT_EQ(locked, 3) << "the chosen items wait for their explosives";
  EXPECT_EQ(Moves(), 2) << "the first effect starts at once and takes its move";
  EXPECT_TRUE(ExplosiveSlots().empty()) << "the explosive comes with its trail";
  // Effects start at 0, 0.2 and 0.4 seconds and their trails land at 0.1, 0.3 and 0.5. At 0.2 the
  // second move is gone and one explosive is there. At 0.4 the last move is gone while its trail
  // is still on the way, and the placement completes at 3 * 0.2 = 0.6.
  harness.RunFor(0.2);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(ExplosiveSlots().size(), 1u);
  harness.RunFor(0.2);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Bonus().CurrentSystem(), PlacingState()) << "the placement completes at three spawn delays";
  harness.RunFor(0.25);
  const std::vector<Slot*> explosives = ExplosiveSlots();
  ASSERT_EQ(explosives.size(), 3u);
  EXPECT_EQ(std::set<Slot*>(explosives.begin(), explosives.end()).size(), 3u);
  EXPECT_EQ(board.Session<LevelEndingData>().CreatedExplosiveItemsInBonusTime.size(), 3u);
  for (Slot* slot : explosives) EXPECT_TRUE(slot->CurrentItemStack->IsFree()) << slot->Coord.ToString();
  EXPECT_NE(Bonus().CurrentSystem(), PlacingState());

  // Waiting, then firing: one explosive per quarter second, the first in cell order.
  std::vector<std::shared_ptr<ItemStack>> fired;
  for (int i = 0; i < 3 && fired.empty(); ++i) fired = Step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], explosives[0]->CurrentItemStack);
  // Without this the explosive would still stand in its slot and could be picked again, so the
  // next shot would not be the second one in order.
  Clear(*explosives[0]);
  // 0.2 seconds are too few, and the 0.05 of the next step bring the sum to the quarter second.
  EXPECT_TRUE(Step(0.2f).empty()) << "less than a quarter second since the last";
  fired = Step(0.05f);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], explosives[1]->CurrentItemStack);
  Clear(*explosives[1]);
  EXPECT_EQ(Step().size(), 1u);
  Clear(*explosives[2]);
  EXPECT_FALSE(ended);
  for (int i = 0; i < 4 && !ended; ++i) Step();
  EXPECT_TRUE(ended) << "no explosive left and no move to place";
  EXPECT_EQ(Moves(), 0);
}

TEST_F(BonusTimeTest, MovesWithoutAValidItemStayOnTheCounter) {
  // Two coloured items; the rest hold no stack or an uncoloured piece.
  for (Slot* slot : board.Slots().GetCurrentRegionSlots())
    if (slot->Coord.y > 0) slot->SetCurrentItemStack(nullptr);
  board.Put(board.SlotAt({2, 0}), board.OwnItemModel(test::Plain(ItemType::Box)));
  Activate(5);
  StepToPlacing();
  Step(0.02f);
  // Five effects would need 1.0 second, so after 1.5 a counter at 3 has really stopped.
  harness.RunFor(1.5);
  EXPECT_EQ(Moves(), 3) << "5, 4, 3 and no further";
  EXPECT_EQ(ExplosiveSlots().size(), 2u);
  EXPECT_EQ(board.StackAt({2, 0})->Top()->Model()->itemType, ItemType::Box);
}

TEST_F(BonusTimeTest, ALockedExplosiveIsNotFiredAndHoldsTheEnd) {
  ItemStack& bomb = board.Plant({1, 1}, ExplosionType::Bomb);
  bomb.Lock(LockCause::Gravity);
  Activate(0);
  // Six default steps are far more than one firing interval, so it is the lock and not the timing
  // that holds the bomb back.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Step().empty());
  EXPECT_FALSE(ended);
  EXPECT_EQ(Bonus().CurrentSystem(), &board.Get<BonusTimeActivatingSystem>());

  bomb.Unlock();
  const auto fired = Step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].get(), &bomb);
  Clear(board.SlotAt({1, 1}));
  EXPECT_TRUE(Step().empty());
  EXPECT_EQ(Bonus().CurrentSystem(), &board.Get<BonusTimeWaitingSystem>()) << "no moves left: straight to the end";
  // An unstable step must not move the wait forward; the still step after it is the one that ends
  // bonus time.
  EXPECT_TRUE(Step(0.02f, false).empty());
  EXPECT_FALSE(ended) << "the wait counts only still steps";
  Step();
  EXPECT_TRUE(ended);
}

TEST_F(BonusTimeTest, ASkipDuringThePlacementEndsOnceStillAndTheLateCompletionChangesNothing) {
  Activate(3);
  StepToPlacing();
  Step(0.02f);
  // At 0.05 seconds the first trail is still flying and the placement is far from its completion
  // at 0.6.
  harness.RunFor(0.05);
  Bonus().Skip();
  EXPECT_FALSE(board.Get<board_view::BonusTimePresentationHandler>().IsSkipButtonShown());
  Step(0.02f, false);
  EXPECT_FALSE(ended) << "waits for a still board";
  Step(0.02f);
  EXPECT_TRUE(ended);
  GameplaySystem* afterFinish = Bonus().CurrentSystem();
  // Runs past that moment, so the late completion does arrive and is shown to leave the current
  // state alone.
  harness.RunFor(1.0);
  EXPECT_EQ(Bonus().CurrentSystem(), afterFinish) << "the placement's completion is too late to restart anything";
  // The flag is sticky in Step, so it has to be cleared by hand before a second end could be
  // noticed.
  ended = false;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Step().empty());
  EXPECT_FALSE(ended) << "bonus time ends once";
}

}  // namespace
}  // namespace tilvane::board
