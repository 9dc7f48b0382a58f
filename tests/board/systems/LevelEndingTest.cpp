/*
 * Follows a level from its last move to the win or lose state on a row of three beads. The
 * stopping system locks input and announces the end, the ending system waits for a still board
 * before it acts on the result, and the bonus time and win systems run before the win state is
 * entered. The systems meet in shared session data: the stability counters, the level result and
 * the remaining moves. Some tests let the harness schedule everything, while others write those
 * counters themselves and update one system directly to check single transitions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/config/Match3PresentationParameters.h"
#include "app/states/GameStateManager.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/systems/AlarmClockStopConditionHandler.h"
#include "board/systems/BonusTimeSystem.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ForceStabilizerSystem.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/LevelEndingSystem.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/MovementStopConditionHandler.h"
#include "board/systems/StabilizationDetectionSystem.h"
#include "board/systems/TileFactory.h"
#include "board/systems/WinSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/LevelEndingStandIns.h"
#include "board/testing/SystemTable.h"
#include "board/testing/TestSecurity.h"
#include "debug_panel/DebuggerManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"
#include "support/WinCounter.h"

namespace tilvane::board {
namespace {

using tilvane::testing::WinCounter;

// A row of three beads under the stability, stopping and ending systems, run by the scheduler; the
// presentations complete at once.
class LevelEndingTest : public tilvane::testing::HarnessTest {
 protected:
  LevelEndingTest() : prefs(testing::TestSecurity(), nullptr) {
    di::DiContainer& c = scope.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<level::CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(stateManager);
    c.Bind<AnimationsConfig>().FromInstance(animations);
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
    standIns.Bind(c);
    standIns.events.RegisterListener(&winCounter);
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    // Both handlers are bound to the same interface and restricted to the stopping system, which
    // receives them as its stop conditions.
    c.Bind<IStopConditionHandler>().To<MovementStopConditionHandler>().AsSingle().WhenInjectedInto<LevelStoppingSystem>();
    c.Bind<IStopConditionHandler>().To<AlarmClockStopConditionHandler>().AsSingle().WhenInjectedInto<LevelStoppingSystem>();
    c.BindInterfacesAndSelfTo<BonusTimeIdleSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimeActivatingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimePlacingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimeWaitingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    testing::AddTableSystem<StabilizationDetectionSystem>(c);
    testing::AddTableSystem<ForceStabilizerSystem>(c);
    testing::AddTableSystem<LevelStoppingSystem>(c);
    testing::AddTableSystem<BonusTimeSystem>(c);
    testing::AddTableSystem<WinSystem>(c);
    testing::AddTableSystem<LevelEndingSystem>(c);
    c.Bind<app::GameStateManager, app::IGameStateManager>().FromInstance(gameStateManager);
    c.BindInterfacesAndSelfTo<debug_panel::DebuggerManager>().AsSingle();
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    c.Bind<GameplayManager>().FromInstance(*manager);
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
    scope.FillEveryCell(ItemType::BlueBead);
    // Set in advance so that a test can see the mark being cleared when the level stops.
    prefs.CoreGameData->SetHasStartedLevel(true);
    scope.Session<LevelData>().SetRemainingMoves(3);
    // The resolver instance is static and outlives a fixture, so it is reset both here and in the
    // destructor to keep one test's object out of the next.
    CoreGameDependencyResolver::ResetInstance();
    scope.Container().Inject(*manager);
  }
  ~LevelEndingTest() override { CoreGameDependencyResolver::ResetInstance(); }

  // An open goal: six blue beads.
  void AddOpenGoal() {
    auto& targets = scope.Session<session::TargetData>();
    // The first list owns the tracker; the destruction-based list below holds only a plain pointer
    // to it, so the tracker must stay in the first list as long as the second is read.
    targets.TargetTrackers.push_back(std::make_unique<TargetTracker>(
        TargetItem::BlueBead, TargetCategory::DestructionBased, scope.Get<SessionDataContainer>()));
    targets.TargetTrackers.back()->AddAmount(6, -1);
    targets.DestructionBasedTargetTrackers.push_back(targets.TargetTrackers.back().get());
  }
  // Goals and the move count have to be in place before this call: with no goal tracked, the first
  // step after it already stops the level as won.
  void Play() {
    scope.Session<GameplayEventsData>().OnBoardCreationComplete.Invoke();
    manager->Setup();
  }
  LevelStoppingSystem& stopping() { return scope.Get<LevelStoppingSystem>(); }
  LevelEndingSystem& ending() { return scope.Get<LevelEndingSystem>(); }
  LevelEndingData& endingData() { return scope.Session<LevelEndingData>(); }
  SessionStabilityData& counters() { return scope.Session<SessionStabilityData>(); }
  Slot& At(int x) { return scope.Slots().Get({x, 0}); }

  storage::PlayerPrefsManager prefs;
  level::CoreGameStateManager stateManager;
  app::GameStateManager gameStateManager;
  AnimationsConfig animations;
  app::Match3PresentationParameters presentation;
  testing::LevelEndingStandIns standIns;
  WinCounter winCounter;
  testing::BoardTestScope scope{3, 1};
  GameplayManager* manager = nullptr;
};

TEST_F(LevelEndingTest, ALevelWithoutGoalsIsWonAtTheFirstStepAndEndsInTheWinStateAfterTheBonusTime) {
  int finished = 0;
  auto subscription = scope.Session<GameplayEventsData>().OnLevelFinished.Subscribe([&] { ++finished; });
  int writes = 0;
  // The gate sees every record being saved, so only writes of the core game data are counted.
  // Returning true lets the save go ahead.
  storage::DatabaseModelBase::SetSaveGate([&](const storage::DatabaseModelBase& saved) {
    if (&saved == prefs.CoreGameData) ++writes;
    return true;
  });
  Play();
  harness.RunFrames(1);
  // The gate is static and captures a local counter by reference, so it has to be removed before
  // the test returns.
  storage::DatabaseModelBase::SetSaveGate({});
  EXPECT_TRUE(stopping().IsStopped());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(writes, 1) << "the started-level mark and its context are cleared in one record";
  EXPECT_TRUE(scope.Session<SessionInputData>().IsLockedBy(LockCause::LevelStop));
  EXPECT_FALSE(prefs.CoreGameData->HasStartedLevel()) << "the started-level mark is cleared";
  EXPECT_EQ(endingData().LevelResult, LevelResult::None) << "the result waits for a still board";

  // Stopping and winning are separate moments: the first frame stops the level, and the win state
  // may take up to 200 more.
  ASSERT_TRUE(harness.RunUntil([&] { return stateManager.CurrentState() == board::GameState::Win; }, 200));
  EXPECT_EQ(endingData().LevelResult, LevelResult::Win);
  EXPECT_GE(counters().StabilityFrames, LevelStoppingSystem::FinishingStabilityFrames);
  EXPECT_EQ(finished, 1) << "stopped once";
  EXPECT_EQ(winCounter.wins, 1);
  EXPECT_TRUE(standIns.meta.HasWonLastLevel);
  EXPECT_TRUE(standIns.analytics.IsWin);
  EXPECT_EQ(standIns.analytics.RemainedMoves, 3);
  EXPECT_EQ(standIns.analytics.MatchId, -1) << "the attempt is closed";
  ASSERT_FALSE(standIns.coreGameEvents.lines.empty());
  EXPECT_EQ(standIns.coreGameEvents.lines.back(),
            "Win moves=3 score=" + std::to_string(endingData().FinalScore));
  // Extra frames after the win state, in which a second handling of the win would show in the
  // counter.
  harness.RunFrames(5);
  EXPECT_EQ(winCounter.wins, 1) << "the win is handled once";
}

TEST_F(LevelEndingTest, APendingResultOnABoardThatWillNotSettleForcesItToSettle) {
  AddOpenGoal();
  scope.Session<LevelData>().SetRemainingMoves(0);
  Play();
  // Nothing in the test releases this lock, so the board cannot settle while the result of a level
  // without moves is pending.
  At(0).FullyLock(LockCause::Hit);
  At(1).InputLockState.LockBy(LockCause::Tutorial);
  // 19 steps of 0.25 make 4.75 seconds and the twentieth makes exactly 5. A quarter is exact in
  // binary, so the sum meets the limit without rounding.
  harness.RunFrames(19, 0.25f);
  EXPECT_FALSE(counters().ShouldForceStabilize);
  harness.RunFrames(1, 0.25f);
  EXPECT_TRUE(counters().ShouldForceStabilize) << "five unstable seconds";
  // The flag is raised in one step and the locks are gone by the end of the next.
  harness.RunFrames(1, 0.25f);
  EXPECT_TRUE(At(0).IsFullyFree());
  EXPECT_TRUE(At(1).InputLockState.IsLockedBy(LockCause::Tutorial)) << "slot input locks stay";
}

TEST_F(LevelEndingTest, ALongRainbowAnimationAloneNeverForcesTheBoard) {
  AddOpenGoal();
  scope.Session<LevelData>().SetRemainingMoves(0);
  Play();
  At(0).FullyLock(LockCause::RainbowActivation);
  // 40 steps of 0.25 are 10 seconds, twice the time that forces a board held by a hit lock.
  harness.RunFrames(40, 0.25f);
  EXPECT_FALSE(counters().ShouldForceStabilize);
  EXPECT_FALSE(At(0).IsFullyFree());
}

TEST_F(LevelEndingTest, TheCheatPanelWinsALevelWithOpenGoalsThroughItsOrdinaryEnd) {
  auto& resolver = engine::GameObject::Create("Resolver").AddComponent<CoreGameDependencyResolver>();
  // Injection makes this object the static instance, which the constructor had cleared.
  scope.Container().Inject(resolver);
  ASSERT_EQ(CoreGameDependencyResolver::GetInstance(), &resolver);
  auto& debugger = scope.Get<debug_panel::DebuggerManager>();
  AddOpenGoal();
  Play();

  // With a goal open and moves left, 70 frames must not stop the level, so the win that follows
  // can only come from the panel.
  harness.RunFrames(70);
  EXPECT_FALSE(stopping().IsStopped()) << "moves left, goal open: the level goes on";
  debugger.WinLevel();
  ASSERT_TRUE(harness.RunUntil([&] { return stateManager.CurrentState() == board::GameState::Win; }, 200));
  EXPECT_EQ(endingData().LevelResult, LevelResult::Win);
  EXPECT_EQ(scope.Session<LevelData>().RemainingMoves(), 3) << "moves left, goal open";
}

// The ending system alone, driven step by step.
TEST_F(LevelEndingTest, TheResultIsHandledAfterTwoStableStepsAndNoResultIsALoss) {
  Play();
  auto& system = ending();
  system.Initialize();
  // No frames are run here, so the detection system does not overwrite the stability time written
  // by hand.
  counters().StabilityTime = 0.5f;
  system.Update(0.1f);
  EXPECT_EQ(system.CurrentState(), LevelEndingState::WaitingOneFrameForFinalResult);
  counters().StabilityTime = 0.0f;
  system.Update(0.1f);
  EXPECT_EQ(system.CurrentState(), LevelEndingState::WaitingForStability) << "stable, then unstable";

  counters().StabilityTime = 0.5f;
  system.Update(0.1f);
  // The stability time is still 0.5, so it is the generated stack alone that sends the system back
  // to waiting.
  scope.Frame<ItemGenerationData>().GeneratedItemStacks.push_back(At(0).CurrentItemStack);
  system.Update(0.1f);
  EXPECT_EQ(system.CurrentState(), LevelEndingState::WaitingForStability) << "a generated stack is not still";
  scope.Frame<ItemGenerationData>().Clear();

  // From the waiting state it takes two updates: the first sees a stable board, the second handles
  // the result. None is treated as a loss.
  endingData().LevelResult = LevelResult::None;
  system.Update(0.1f);
  system.Update(0.1f);
  EXPECT_EQ(system.CurrentState(), LevelEndingState::Idle);
  EXPECT_EQ(stateManager.CurrentState(), board::GameState::Lose);
}

TEST_F(LevelEndingTest, SkippingThePreWinAsksTheBonusTimeToSkip) {
  Play();
  auto& system = ending();
  system.Initialize();
  endingData().LevelResult = LevelResult::Win;
  counters().StabilityTime = 0.5f;
  system.Update(0.1f);
  system.Update(0.1f);
  EXPECT_EQ(system.CurrentState(), LevelEndingState::WaitingForBonusTime);
  auto& preWin = scope.Get<board_view::LevelPreWinPresentationHandler>();
  EXPECT_TRUE(preWin.IsBannerShown());
  EXPECT_FALSE(preWin.IsSkipButtonShown()) << "the button follows the banner";
  // Frames run only from here on; the button has up to 30 of them to appear after the banner.
  ASSERT_TRUE(harness.RunUntil([&] { return preWin.IsSkipButtonShown(); }, 30));
  preWin.OnSkipButtonClicked();
  EXPECT_TRUE(scope.Get<BonusTimeSystem>().IsSkipped());
  EXPECT_FALSE(preWin.IsSkipButtonShown());
  EXPECT_NE(stateManager.CurrentState(), board::GameState::Win) << "the win state waits for the board to go";
}

TEST_F(LevelEndingTest, TheWinSystemGrantsNothingForALostLevelAndLeavesBoughtMovesOutOfTheAnalytics) {
  Play();
  auto& win = scope.Get<WinSystem>();
  endingData().LevelResult = LevelResult::Lose;
  // The win system is active for one frame, sees a result other than a win, and deactivates itself
  // without paying anything.
  manager->ActivateSystem(&win);
  harness.RunFrames(1);
  EXPECT_FALSE(manager->IsActive(&win));
  EXPECT_FALSE(standIns.meta.HasWonLastLevel);
  EXPECT_EQ(winCounter.wins, 0);

  // Two offers bought (5 and 3 moves), 9 moves left.
  endingData().LevelResult = LevelResult::Win;
  // Counts the offers bought, not the moves they gave.
  endingData().LastBoughtExtraMove = 2;
  standIns.analytics.PurchasedExtraMoves = 2;
  scope.Session<LevelData>().SetRemainingMoves(9);
  auto bonusPiece = At(0).CurrentItemStack->Top()->shared_from_this();
  endingData().CreatedExplosiveItemsInBonusTime.push_back(bonusPiece);
  manager->ActivateSystem(&win);
  harness.RunFrames(1);
  // 9 moves left minus the 5 and 3 bought gives 1.
  EXPECT_EQ(standIns.analytics.RemainedMoves, 1);
  EXPECT_EQ(endingData().FinalScore, 0) << "no remaining-moves coins after a purchase";
  // Set by hand, as the win system is now updated directly and not by the scheduler.
  scope.Frame<FrameStabilityData>().IsBoardStableInLastCheck = true;
  win.Update(0.1f);
  // The piece is the one listed as created in the bonus time, so its destruction is reported to
  // the win system; after a purchase the coin amount must still be 0.
  scope.Frame<HitData>().DestroyedItems.push_back(bonusPiece);
  win.Update(0.1f);
  harness.RunFrames(30);
  EXPECT_EQ(scope.Get<board_view::BonusTimePresentationHandler>().CurrentCoinAmount(), 0);
}

}  // namespace
}  // namespace tilvane::board
