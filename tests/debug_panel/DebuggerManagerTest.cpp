#include <gtest/gtest.h>

#include <cstdlib>

#include "app/composition/GameRoot.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "debug_panel/DebuggerManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "support/Harness.h"
#include "support/WinCounter.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::debug_panel {
namespace {

using tilvane::testing::WinCounter;

class DebuggerManagerTest : public ::testing::TestWithParam<bool> {
 protected:
  DebuggerManagerTest() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Open(harness.DataDir());
    if (GetParam()) ::setenv("TILVANE_DEVELOPER_BUILD", "1", 1);
    root.Start();
  }
  ~DebuggerManagerTest() override {
    root.Shutdown();
    ::unsetenv("TILVANE_DEVELOPER_BUILD");
    device::PlayerPrefs::Close();
    async::Scheduler::Main().Reset();
    core::Time::Reset();
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
};

TEST_P(DebuggerManagerTest, LevelForcingWorksOnlyInADeveloperBuild) {
  const bool developerBuild = GetParam();
  auto& debugger = root.Container().Resolve<DebuggerManager>();
  WinCounter counter;
  root.Container().Resolve<app::TilvaneEventSystemManager>().RegisterListener(&counter);

  EXPECT_EQ(debugger.IsEnabled(), developerBuild);
  EXPECT_EQ(debugger.ForceLevel(app::CoreLevelContext::NL), developerBuild);
  EXPECT_EQ(root.CurrentState(), developerBuild ? app::GameState::CoreGame : app::GameState::Map);
  EXPECT_EQ(debugger.SubmitWin(), developerBuild);
  EXPECT_EQ(counter.wins, developerBuild ? 1 : 0);
}

TEST_P(DebuggerManagerTest, ATeamsTournamentStartsOnTheDeviceOnlyInADeveloperBuild) {
  const bool developerBuild = GetParam();
  auto& debugger = root.Container().Resolve<DebuggerManager>();
  auto& tournament = root.Container().Resolve<teams::TeamsTournamentManager>();
  // Above the authored team entry level.
  root.Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(200);
  const int lastNumber = tournament.liveEventClientData.lastEventNumber;
  EXPECT_EQ(debugger.SetTeamsTournamentData(false, 24, 12), developerBuild);
  EXPECT_EQ(tournament.IsTeamsTournamentActive(), developerBuild);
  if (!developerBuild) return;
  EXPECT_EQ(tournament.liveEventClientData.lastEventNumber, lastNumber + 1);
  EXPECT_EQ(tournament.GetFetchPayload().size, 2500);
  EXPECT_EQ(tournament.liveEventClientData.postActiveDuration, 12);
}

INSTANTIATE_TEST_SUITE_P(Builds, DebuggerManagerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DeveloperBuild" : "ShippedBuild"; });

}  // namespace
}  // namespace tilvane::debug_panel
