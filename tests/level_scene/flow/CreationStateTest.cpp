/*
 * Checks how the Creation state prepares a level: the move count it arrives at, the first region
 * it asks for, the attempt's analytics and the balances it tops up. The fixture binds the real
 * CreationState into a board scope, next to services whose answers the tests script. A test sets
 * its data first and then calls Create, which starts the scope; the state manager runs Creation
 * and moves on to the recording NextState. Results are read afterwards from the session's level
 * data, the bound instances and the list of announced move counts.
 */
#include "level_scene/flow/CreationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/CoreLevelAnalyticsData.h"
#include "app/config/DesignConfigs.h"
#include "app/config/Match3PresentationParameters.h"
#include "app/config/NLConfigs.h"
#include "app/services/PreLevelData.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/RegionChangerSystem.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/SlotFactory.h"
#include "board/systems/TileFactory.h"
#include "board/testing/BoardTestScope.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/DDAManager.h"
#include "level_scene/flow/BackendCohortConfig.h"
#include "level_scene/flow/DDAActionHandler.h"
#include "level_scene/testing/ApplicationStates.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "server/DDADataManager.h"
#include "storage/AnalyticsData.h"
#include "storage/DDAContextData.h"
#include "storage/NetworkData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RecordJson.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;

// Gives each step its own move reward: index 1 gives 2 moves, index 0 gives 100 and index 2 gives
// 102. Reading the wrong entry therefore shows up plainly in the move count.
class FixedParrot final : public live_events::ParrotEventManager {
 public:
  int CurrentStep() const override { return step; }
  app::ParrotProgressionEventStep GetStep(int index) const override {
    app::ParrotProgressionEventStep jar;
    jar.move = index == 1 ? 2 : 100 + index;
    return jar;
  }
  int step = 0;
};

class FixedSegmentDDA final : public DDAManager {
 public:
  std::vector<DDAAction> GetDDAActions(CoreLevelContext) override { return actions; }
  std::vector<DDAAction> actions;
};

// Records that the flow moved on, and when the board's creation was announced relative to it.
class NextState final : public app::IStateEntity {
 public:
  // Counts entries instead of setting a flag, so that a state entered twice would show as 2.
  void Initialize() override { ++entered; }
  void Dispose() override {}
  int entered = 0;
};

// The level scope with the board's construction, the player's data and the services Creation reads; an
// empty 9x9 level of 20 moves, played as level 7.
class CreationStateTest : public testing::PlayerDataTest {
 protected:
  CreationStateTest() {
    // The two fields differ only in the case of one letter but are read separately: the booster
    // unlocks go by levelNumber, the power-up unlocks by LevelNumber. Both are 7 here; the top-up
    // cases set them apart.
    scope.level.levelNumber = 7;
    scope.level.LevelNumber = 7;
    scope.level.moves = 20;
    ddaData.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = scope.Container();
    testing::BindApplicationStates(c);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<board::ItemStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<board::TileStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<board::EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::TileFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::SlotAttachmentFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::SlotFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::BoardBorderFactory>().AsSingle();
    c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(analyticsData);
    c.Bind<app::PreLevelData>().FromInstance(preLevel);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<app::NLConfigs>().FromInstance(nl);
    c.Bind<board::RegionChangerSystem>().FromInstance(regionChanger);
    c.Bind<server::DDADataManager>().FromInstance(ddaData);
    c.Bind<live_events::ParrotEventManager>().FromInstance(parrot);
    c.Bind<DDAManager, board::IDDAManager>().FromInstance(dda);
    c.Bind<DDAActionHandler>().AsSingle();
    // The states share the IStateEntity type and are told apart by their GameState id. Creation
    // gets the real state, while ShowRegions, which follows it, gets the recording one.
    c.Bind<app::IStateEntity>().WithId(board::GameState::Creation).To<CreationState>().AsSingle();
    c.Bind<app::IStateEntity>().WithId(board::GameState::ShowRegions).FromInstance(next);
    c.BindInterfacesAndSelfTo<CoreGameStateManager>().AsSingle();
  }

  // Runs the scene's initialisation, which creates the level, and keeps every announced move count.
  CoreGameStateManager& Create(CoreLevelContext context = CoreLevelContext::Main) {
    // The context and the listeners must be in place before Start, because Creation runs inside it
    // and a listener added later would miss the first announced count.
    scope.Container().Resolve<app::CoreMetaData>().CoreLevelContext = context;
    auto& levelData = scope.Container().Resolve<board::SessionDataContainer>().GetData<board::LevelData>();
    levelData.OnRemainingMovesChanged.Add([this](std::int32_t moves) { announced.push_back(moves); });
    // Each announcement overwrites the flag, so it ends up describing the last one: true only if
    // the board was already announced as created when the final move count came.
    levelData.OnRemainingMovesChanged.Add([this](std::int32_t) { createdBeforeMove = boardCreated; });
    scope.Container().Resolve<board::SessionDataContainer>().GetData<board::GameplayEventsData>()
        .OnBoardCreationComplete.Add([this] { boardCreated = true; });
    scope.Start();
    return scope.Get<CoreGameStateManager>();
  }

  board::LevelData& Level() { return scope.Session<board::LevelData>(); }

  board::testing::BoardTestScope scope;
  board::LayoutsConfig layouts;
  board::CoreGamePrefabs prefabs;
  app::Match3PresentationParameters presentation;
  analytics::CoreLevelAnalyticsData analyticsData;
  app::PreLevelData preLevel;
  app::DesignConfigs design;
  app::NLConfigs nl;
  // The board's region changer is not part of this scope: the state only asks for the first region.
  struct FirstRegionRequests final : board::RegionChangerSystem {
    void UpdateRegionData(std::int32_t regionIndex) override { requested.push_back(regionIndex); }
    void OnRegionChanged() override {}
    std::vector<std::int32_t> requested;
  } regionChanger;
  server::DDADataManager ddaData;
  FixedParrot parrot;
  FixedSegmentDDA dda;
  NextState next;
  std::vector<std::int32_t> announced;
  bool boardCreated = false;
  bool createdBeforeMove = false;
};

// All adjustments are on at once with different amounts, so a swapped order shows in the list. The
// cohort entry for level 7 replaces the level's 20 with 25, the advert adds 1 for 26, the parrot's
// index 1 adds 2 for 28, the NL reduction takes 4 for 24 and the difficulty action adds 3 for 27.
TEST_F(CreationStateTest, StartingMovesAreAppliedInOrderAndEachStepIsAnnounced) {
  prefs->NetworkData->SetBackendCohortConfigData<BackendCohortConfigData>(
      BackendCohortConfigData{{{3, 40}, {7, 25}}});
  preLevel.HasReceivedAdRewardedPreLevelExtraMove = true;
  parrot.step = 2;
  // This is a copy of the stored data, so switching the event on takes effect only once it is
  // written back.
  auto client = prefs->ProgressionEventsData->ParrotLiveEventClientData();
  client.isActive = true;
  prefs->ProgressionEventsData->SetParrotLiveEventClientData(client);
  nl.movesMinusNumber = 4;
  // The second action carries 50 but has type None; were it counted, the level would end at 77
  // instead of 27.
  dda.actions = {{ActionContext::CoreGame, CoreGameActionType::ExtraMove, {3}},
                 {ActionContext::CoreGame, CoreGameActionType::None, {50}}};

  CoreGameStateManager& flow = Create(CoreLevelContext::NL);

  EXPECT_EQ(announced, (std::vector<std::int32_t>{25, 26, 28, 24, 27}));
  EXPECT_EQ(Level().RemainingMoves(), 27);
  // The advert's reward is spent by this attempt; left set, it would be there for the next one
  // too.
  EXPECT_FALSE(preLevel.HasReceivedAdRewardedPreLevelExtraMove);
  EXPECT_TRUE(boardCreated);
  EXPECT_FALSE(createdBeforeMove) << "the board is announced only after the last move adjustment";
  EXPECT_EQ(flow.CurrentState(), board::GameState::ShowRegions);
  EXPECT_EQ(flow.PreviousState(), board::GameState::Creation);
  EXPECT_EQ(next.entered, 1);
  EXPECT_TRUE(Level().IsInitialGenerationDone);
  EXPECT_TRUE(Level().LevelTimer.IsRunning());
}

// The board plays in the first region from its creation on: without it no system has cells to work on.
TEST_F(CreationStateTest, TheFirstRegionIsAskedForOnceTheBoardIsCreated) {
  scope.level.regions.resize(2);
  scope.level.regions[0].index = 0;
  scope.level.regions[1].index = 1;
  Create();
  EXPECT_EQ(regionChanger.requested, std::vector<std::int32_t>{0});
}

TEST_F(CreationStateTest, WithoutBonusesTheLevelsOwnMovesStand) {
  // A cohort list for other levels, a parrot that has not passed its second step, a watched advert that is
  // not there and an NL reduction outside NL levels all leave the level's moves.
  prefs->NetworkData->SetBackendCohortConfigData<BackendCohortConfigData>(BackendCohortConfigData{{{8, 40}}});
  parrot.step = 1;
  nl.movesMinusNumber = 4;
  Create(CoreLevelContext::Main);
  // A single entry shows that skipped steps do not announce an unchanged count.
  EXPECT_EQ(announced, (std::vector<std::int32_t>{20}));
}

TEST_F(CreationStateTest, DifficultyActionsWithoutAMoveCountAddNothing) {
  // An extra move whose count is missing (other contexts are skipped alike) is ignored, not an error; as a board
  // operation the handler has nothing to run and never calls back.
  dda.actions = {{ActionContext::CoreGame, CoreGameActionType::ExtraMove, {}},
                 {static_cast<ActionContext>(7), CoreGameActionType::ExtraMove, {5}},
                 {ActionContext::CoreGame, CoreGameActionType::ExtraMove, {2}}};
  Create();
  // Only the last action counts, 20 + 2 = 22. It stands behind the two ignored ones, so the
  // handling must carry on past them.
  EXPECT_EQ(Level().RemainingMoves(), 22);
  bool called = false;
  board::ISystem& operation = scope.Get<DDAActionHandler>();
  operation.Operate([&called] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(Level().RemainingMoves(), 22);
}

// The event is never switched on here. Either entry, 2 moves for index 1 or 102 for index 2, would
// lift the count above 20, so the result depends on the active flag alone.
TEST_F(CreationStateTest, AnInactiveParrotEventAddsNothingAtAnyStep) {
  parrot.step = 3;
  Create();
  EXPECT_EQ(Level().RemainingMoves(), 20);
}

TEST_F(CreationStateTest, AttemptAnalyticsStartFresh) {
  // The purchased moves left from an earlier attempt must be cleared, while the stored 3 losses
  // must be carried into the analytics.
  analyticsData.PurchasedExtraMoves = 5;
  ddaData.SetField(CoreLevelContext::Main, server::DDAFieldEnum::loseCountInCurrentLevel, 3);
  Create();
  EXPECT_TRUE(analyticsData.IsInTheMiddleOfLevel);
  EXPECT_EQ(analyticsData.LevelModel, &scope.level);
  EXPECT_EQ(analyticsData.MatchId, core::Clock::Current().UnixMilliseconds());
  // 2 to the 32nd is 4,294,967,296, which milliseconds since 1970 passed after about 50 days, so
  // an id cut to 32 bits could not pass.
  EXPECT_GT(analyticsData.MatchId, std::int64_t{1} << 32) << "milliseconds since 1970 need 64 bits";
  EXPECT_FALSE(analyticsData.IsRetryFromCore);
  EXPECT_EQ(analyticsData.LoseCountsInLevel, 3);
  EXPECT_EQ(analyticsData.PurchasedExtraMoves, 0);
}

TEST_F(CreationStateTest, FirstSessionIsStampedOnlyAfterAWin) {
  prefs->AnalyticsData->SetSession(9);
  prefs->AnalyticsData->SetAge(4);
  Create();
  // A fresh record holds 0: nothing is stamped.
  EXPECT_EQ(ddaData.GetContextData(CoreLevelContext::Main).levelFirstSession, 0);
}

TEST_F(CreationStateTest, TheAttemptAfterAWinStampsItsSessionAndDay) {
  prefs->AnalyticsData->SetSession(9);
  prefs->AnalyticsData->SetAge(4);
  // A value of -1 asks for a stamp, unlike the 0 of a fresh record. Creation replaces it with the
  // current session, 9, and stores the age, 4, as the first day.
  ddaData.SetField(CoreLevelContext::Main, server::DDAFieldEnum::levelFirstSession, -1);
  Create();
  EXPECT_EQ(ddaData.GetContextData(CoreLevelContext::Main).levelFirstSession, 9);
  EXPECT_EQ(ddaData.GetContextData(CoreLevelContext::Main).levelFirstDay, 4);
}

struct TopUpCase {
  int levelNumber;
  int authoredNumber;
  const char* balance;
  int before;
  int after;
};

// Unlock levels: hammer 7, sledgehammer 8, hand 9; the power-ups read the authored number: rainbow 10,
// bomb 11, double rocket 7 (it shares the hammer's level, so it is never looked at).
class TutorialTopUpTest : public CreationStateTest, public ::testing::WithParamInterface<TopUpCase> {
 protected:
  // An unlisted name falls through to the double rocket here, while Write ignores it, so a case
  // must spell one of the six names exactly.
  int Read(const std::string& name) {
    storage::ResourcesData& r = *prefs->ResourcesData;
    if (name == "hammer") return r.HammerBoosterCount();
    if (name == "lineBlast") return r.LineBlastBoosterCount();
    if (name == "hand") return r.HandBoosterCount();
    if (name == "rainbow") return r.RainbowPowerUpCount();
    if (name == "bomb") return r.BombBlasterPowerUpCount();
    return r.DoubleRocketPowerUpCount();
  }
  void Write(const std::string& name, int value) {
    storage::ResourcesData& r = *prefs->ResourcesData;
    if (name == "hammer") r.SetHammerBoosterCount(value);
    if (name == "lineBlast") r.SetLineBlastBoosterCount(value);
    if (name == "hand") r.SetHandBoosterCount(value);
    if (name == "rainbow") r.SetRainbowPowerUpCount(value);
    if (name == "bomb") r.SetBombBlasterPowerUpCount(value);
    if (name == "doubleRocket") r.SetDoubleRocketPowerUpCount(value);
  }
};

// The balance is written before Create because the top-up happens during creation. A matching
// unlock raises the balance to 3 but never lowers it: 1 and 2 become 3, while 4 stays 4.
TEST_P(TutorialTopUpTest, TheFirstMatchingUnlockLevelTopsItsBalanceUpToThree) {
  const TopUpCase& test = GetParam();
  design.HammerBossterUnlockLevel = 7;
  design.SledgeHammerBossterUnlockLevel = 8;
  design.HandBossterUnlockLevel = 9;
  design.RainbowPowerUpUnlockLevel = 10;
  design.BombBlastPowerUpUnlockLevel = 11;
  design.DoubleRocketPowerUpUnlockLevel = 7;
  scope.level.levelNumber = test.levelNumber;
  scope.level.LevelNumber = test.authoredNumber;
  Write(test.balance, test.before);
  Create();
  EXPECT_EQ(Read(test.balance), test.after);
}

// The cases with unequal numbers show which field is read: 5 with an authored 10 tops up the
// rainbow, 10 with an authored 5 does not. At level 7 the hammer matches first, so the double
// rocket stays at 0, and level 12 unlocks nothing.
INSTANTIATE_TEST_SUITE_P(
    UnlockLevels, TutorialTopUpTest,
    ::testing::Values(TopUpCase{8, 8, "lineBlast", 1, 3}, TopUpCase{8, 8, "lineBlast", 2, 3},
                      TopUpCase{8, 8, "lineBlast", 4, 4}, TopUpCase{7, 7, "hammer", 5, 5},
                      TopUpCase{7, 7, "doubleRocket", 0, 0}, TopUpCase{9, 9, "hand", 0, 3},
                      TopUpCase{5, 10, "rainbow", 1, 3}, TopUpCase{10, 5, "rainbow", 1, 1},
                      TopUpCase{5, 11, "bomb", 0, 3}, TopUpCase{12, 12, "lineBlast", 0, 0}));

}  // namespace
}  // namespace tilvane::level
