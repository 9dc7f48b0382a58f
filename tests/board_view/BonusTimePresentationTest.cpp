/*
 * Checks the bonus time's presentation on a simulated clock: explosives placed one after another,
 * and coins that raise a counter when they land. The fixture lays a 3 by 1 board and binds the
 * handler into its container; each test then calls the handler and stops the clock between two
 * expected events. Callbacks count into local variables, which shows that something happened and
 * also that it did not happen twice. The last test adds a child context with a coin view, while
 * the others use the fixture's handler, which has no coin factory bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// The bonus time's presentation on the harness's clock: spawn delay 0.2 s, trails of 0.1 s, coins at 10 units/s.
class BonusTimePresentationTest : public tilvane::testing::HarnessTest {
 protected:
  BonusTimePresentationTest() {
    presentation.bonusTimeSpawnDelay = 0.2f;
    presentation.bonusTimeTrailEffectDuration = 0.1f;
    di::DiContainer& c = scope.Container();
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindInterfacesAndSelfTo<TrailEffectsPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<BonusTimePresentationHandler>().AsSingle();
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
    scope.FillEveryCell(board::ItemType::BlueBead);
    // Slots stand one unit apart on the x axis, so an item at x 0 lies two units from a counter
    // placed at x 2.
    for (board::Slot* slot : scope.Slots().GetAllSlots()) slot->Position = {float(slot->Coord.x), 0.0f};
    scope.Session<board::LevelEndingData>().BaseLevelScore = 100;
  }
  BonusTimePresentationHandler& Handler() { return scope.Get<BonusTimePresentationHandler>(); }
  std::vector<board::Slot*> Targets() {
    return {&scope.Slots().Get({0, 0}), &scope.Slots().Get({1, 0}), &scope.Slots().Get({2, 0})};
  }
  const board::Item& ItemAt(int x) { return *scope.Slots().Get({x, 0}).CurrentItemStack->Top(); }

  // Declared before the scope, as is the coroutine handler, so both exist when the constructor
  // binds them and outlive the scope whose container refers to them.
  app::Match3PresentationParameters presentation;
  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  board::testing::BoardTestScope scope{3, 1};
};

TEST_F(BonusTimePresentationTest, EffectsStartOneSpawnDelayApartAndTheCompletionFollowsTheLastDelay) {
  int started = 0, completed = 0;
  std::vector<std::size_t> placed;
  Handler().PlaceExplosives(Targets(), [&] { ++started; }, [&](std::size_t i) { placed.push_back(i); },
                            [&] { ++completed; });
  EXPECT_EQ(started, 1) << "the first at once";
  // Effects start at 0, 0.2 and 0.4 s, their trails arrive at 0.1, 0.3 and 0.5 s, and the
  // completion comes at 0.6 s. The clock stops at 0.15, 0.25, 0.45 and 0.65 s, so no check falls
  // on an event's own time.
  harness.RunFor(0.15);
  EXPECT_EQ(placed, std::vector<std::size_t>{0}) << "its trail has arrived";
  harness.RunFor(0.1);
  EXPECT_EQ(started, 2);
  harness.RunFor(0.2);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(completed, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(placed, (std::vector<std::size_t>{0, 1, 2}));
  // A further second would reveal a fourth effect or a repeated completion.
  harness.RunFor(1.0);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(BonusTimePresentationTest, NoTargetsCompleteAtOnceWithoutAnEffect) {
  int started = 0, completed = 0;
  Handler().PlaceExplosives({}, [&] { ++started; }, [](std::size_t) {}, [&] { ++completed; });
  // One frame is allowed to pass, so the check holds whether the completion comes inside the call
  // or in the next frame.
  harness.RunFrames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 0);
}

TEST_F(BonusTimePresentationTest, TheCounterShowsTheBaseScorePlusLandedCoinsAlsoAfterASkip) {
  Handler().BonusCoinsPosition = {2.0f, 0.0f, 0.0f};
  Handler().HandleActivation();
  EXPECT_FALSE(Handler().IsGoalPanelShown());
  EXPECT_TRUE(Handler().IsBonusCoinPanelShown());
  EXPECT_EQ(Handler().CoinText(), "100");

  Handler().HandleScoreAddition(5, ItemAt(0));  // two units away: 0.2 s
  Handler().HandleScoreAddition(7, ItemAt(2));  // where the counter is: lands at once
  EXPECT_EQ(Handler().CoinText(), "107");
  Handler().HandleSkipping();
  EXPECT_FALSE(Handler().IsSkipButtonShown());
  EXPECT_EQ(Handler().CoinText(), "107") << "the coin in flight counts only when it lands";
  harness.RunFor(0.3);
  EXPECT_EQ(Handler().CoinText(), "112");

  // After this call the amount is fixed: the 50 added next is dropped and the text stays at 100 +
  // 7 + 5.
  Handler().UpdateCoins(true);
  Handler().AddCoin(50);
  EXPECT_EQ(Handler().CoinText(), "112") << "a final amount takes no more";
}

// With the coin view: a flight of distance over speed on a bend, landing once.
TEST_F(BonusTimePresentationTest, ACoinViewFliesForItsDistanceOverItsSpeedAndLandsOnce) {
  engine::Resources::RegisterTemplate("coinEffect", [](engine::GameObject& root) {
    auto& coin = root.AddComponent<BonusTimeScoreCoinEffectController>();
    coin.moveSpeed = 10.0f;
    coin.controlPointOffsetRange = {0.5f, 0.5f};
  });
  // The child context binds the handler again, so resolving it there gives a separate handler that
  // can reach the coin factory, which the fixture's container does not have.
  di::Context viewScope(&scope.context);
  viewScope.Container().BindFactory<BonusTimeScoreCoinEffectController::Factory>().FromComponentInNewTemplate(
      "coinEffect");
  viewScope.Container().BindInterfacesAndSelfTo<BonusTimePresentationHandler>().AsSingle();
  viewScope.Start();
  auto& handler = viewScope.Container().Resolve<BonusTimePresentationHandler>();
  handler.BonusCoinsPosition = {2.0f, 0.0f, 0.0f};
  handler.HandleScoreAddition(5, ItemAt(2));
  harness.RunFrames(2);
  EXPECT_EQ(handler.CurrentCoinAmount(), 5) << "from the counter itself: no flight";
  // Two units at 10 units/s take 0.2 s, so the 7 is still missing at 0.15 s and counted at 0.25 s.
  // The sum is 12 without the base score of 100, as HandleActivation is not called on this
  // handler.
  handler.HandleScoreAddition(7, ItemAt(0));
  harness.RunFor(0.15);
  EXPECT_EQ(handler.CurrentCoinAmount(), 5);
  harness.RunFor(0.1);
  EXPECT_EQ(handler.CurrentCoinAmount(), 12);
  harness.RunFor(1.0);
  EXPECT_EQ(handler.CurrentCoinAmount(), 12);
}

}  // namespace
}  // namespace tilvane::board_view
