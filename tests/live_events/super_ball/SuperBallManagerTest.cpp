// The super ball's streak: wins in its contexts up to the target, the loss that takes an earned ball, the
// activation message once per activation, the run's end, and the configuration's checks.
#include <gtest/gtest.h>

#include "../PlayerPrefsFixture.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/LiveEventsConfig.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/DiContainer.h"
#include "storage/CoreGameData.h"
#include "storage/SuperBallData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

// Runs a SuperBallManager resolved from a real container against the fixture's saved data, then
// checks both the manager's answers and what was stored. Each case starts with a player at level
// 10, an unlock level of 6 and a target of 3 wins, in an event that is not running. Wins count
// after Run() has made the event active. Cases that need a particular count write it through
// Data(), past the manager.
class SuperBallManagerTest : public testing::PlayerPrefsFixture {
 protected:
  SuperBallManagerTest() {
    configs.activeContexts = {CoreLevelContext::Main, CoreLevelContext::NL};
    configs.cohorts.resize(1);
    configs.cohorts[0].useInDefaultCohort = true;
    configs.cohorts[0].unlockLevel = 6;
    configs.cohorts[0].winCountToActivate = 3;
    prefs->CoreGameData->SetCurrentLevel(10);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::SuperBallConfigs>().FromInstance(configs);
    c.Bind<app::LiveEventsConfig>().FromInstance(liveEvents);
    c.Bind<SuperBallManager>().AsSingle();
    superBall = &c.Resolve<SuperBallManager>();
  }
  // The run is active, as the framework leaves it once its window opens.
  void Run() {
    // The local data is read, changed and written back whole, so fields other than the state keep
    // their values.
    auto local = superBall->GetLocalData();
    local.eventState = EventState::Active;
    superBall->SetLocalData(local);
  }
  storage::SuperBallData& Data() { return *prefs->SuperBallData; }

  // The configurations are declared before the container bound to them, so they are destroyed
  // after it.
  app::SuperBallConfigs configs;
  app::LiveEventsConfig liveEvents;
  di::DiContainer c;
  SuperBallManager* superBall = nullptr;
};

TEST_F(SuperBallManagerTest, ThreeWinsEarnTheBallAFourthChangesNothingAndALossTakesIt) {
  Run();
  for (int i = 0; i < 3; ++i) superBall->OnLevelWin(CoreLevelContext::Main, 1);
  EXPECT_TRUE(superBall->IsSuperBallActivated());
  EXPECT_TRUE(superBall->IsActiveInCoreGame(CoreLevelContext::Main, false));
  EXPECT_EQ(Data().HudCollectiveItemCache(), 3);
  EXPECT_TRUE(superBall->CheckAndShowActivationCanvas());
  superBall->SetActivationMessageSeen();
  EXPECT_FALSE(superBall->CheckAndShowActivationCanvas()) << "once per activation";

  // The count is already at the target of 3, so this win leaves both the count and the HUD cache
  // at 3.
  superBall->OnLevelWin(CoreLevelContext::Main, 1);
  EXPECT_EQ(Data().CurrentWinCount(), 3);
  EXPECT_EQ(Data().HudCollectiveItemCache(), 3) << "a win past the target is not cached for the HUD";

  superBall->OnLoseLevel();
  EXPECT_EQ(Data().CurrentWinCount(), 0);
  EXPECT_EQ(Data().HudCollectiveItemCache(), 0);
  EXPECT_FALSE(Data().HasSeenActivationMessage()) << "the next activation shows the message again";
  EXPECT_FALSE(superBall->IsActiveInCoreGame(CoreLevelContext::Main, false));
}

TEST_F(SuperBallManagerTest, ALossBeforeTheTargetKeepsTheCount) {
  Run();
  // Both contexts feed one count: 1 + 1 = 2, one short of the target, so the loss below has no
  // ball to take.
  superBall->OnLevelWin(CoreLevelContext::Main, 1);
  superBall->OnLevelWin(CoreLevelContext::NL, 1);
  superBall->OnLoseLevel();
  EXPECT_EQ(Data().CurrentWinCount(), 2);
}

TEST_F(SuperBallManagerTest, OnlyTheEventsContextsCountAndOnlyThereTheBoardGetsTheBall) {
  superBall->OnLevelWin(CoreLevelContext::Main, 1);
  EXPECT_EQ(Data().CurrentWinCount(), 0) << "the event does not run";
  Run();
  superBall->OnLevelWin(CoreLevelContext::MedalRace, 1);
  EXPECT_EQ(Data().CurrentWinCount(), 0);
  // Storing the target directly earns the ball without wins, so the two checks below differ by
  // context alone.
  Data().SetCurrentWinCount(3);
  EXPECT_TRUE(superBall->IsActiveInCoreGame(CoreLevelContext::NL, false));
  EXPECT_FALSE(superBall->IsActiveInCoreGame(CoreLevelContext::MedalRace, false)) << "earned, but not played here";
}

TEST_F(SuperBallManagerTest, TheRunsEndClearsTheProgress) {
  Run();
  for (int i = 0; i < 3; ++i) superBall->OnLevelWin(CoreLevelContext::Main, 1);
  // Marked as seen first, so the last check proves that the run's end cleared the flag.
  superBall->SetActivationMessageSeen();
  superBall->FinishEvent();
  EXPECT_EQ(Data().CurrentWinCount(), 0);
  EXPECT_FALSE(Data().HasSeenActivationMessage());
}

TEST_F(SuperBallManagerTest, TheUnlockLevelGatesActivationAndTheDeveloperHookCounts) {
  // Level 5 is just below the unlock level and 6 is exactly on it, so the gate includes the unlock
  // level itself.
  prefs->CoreGameData->SetCurrentLevel(5);
  EXPECT_FALSE(superBall->CanActivate());
  prefs->CoreGameData->SetCurrentLevel(6);
  EXPECT_TRUE(superBall->CanActivate());
  Run();
  int raised = 0;
  superBall->IncreaseScore.Add([&] { ++raised; });
  // One click adds 2 to the count but raises the signal once, not once per win.
  superBall->OnIncreaseButtonClicked(2);
  EXPECT_EQ(Data().CurrentWinCount(), 2);
  EXPECT_EQ(raised, 1);
}

TEST_F(SuperBallManagerTest, ANegativeSavedCountReadsAsNone) {
  Data().SetCurrentWinCount(-4);
  EXPECT_EQ(superBall->CurrentWinCount(), 0);
  EXPECT_FALSE(superBall->IsSuperBallActivated());
}

TEST(SuperBallConfigsTest, ShippedAndBadRecords) {
  const auto shipped = app::ConfigAssets::Load<app::SuperBallConfigs>();
  // Stops here on an empty list, since the next line indexes its first cohort.
  ASSERT_FALSE(shipped.cohorts.empty());
  EXPECT_EQ(shipped.cohorts[0].winCountToActivate, 3);
  // Each pair couples a broken record with the field its error must name: a target of 0, then an
  // empty cohort list.
  for (const auto& [text, field] : {std::pair{R"({"cohorts":[{"winCountToActivate":0}]})", "winCountToActivate"},
                                    std::pair{R"({"cohorts":[]})", "cohorts"}}) {
    try {
      app::ConfigAssets::Parse<app::SuperBallConfigs>(text, "config/app/SuperBallConfigs.json");
      // Reached when the broken record was accepted; the failure is not fatal, so the other pair
      // is still tried.
      ADD_FAILURE() << text;
    } catch (const app::ConfigLoadError& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::live_events
