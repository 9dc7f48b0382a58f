/*
 * Checks what winning a level does to the player's saved progress. The fixture puts the player on
 * level 12 with four losses, and the tests call the progress manager, then read the level and loss
 * count back from the shared preferences and the reported level from a recording leaderboard. Only
 * a win on the current level may change any of these.
 */
#include "level_scene/CoreGameProgressManager.h"

#include <gtest/gtest.h>

#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "server/DDADataManager.h"
#include "storage/CoreGameData.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;

class CoreGameProgressManagerTest : public testing::PlayerDataTest {
 protected:
  CoreGameProgressManagerTest() {
    // Losses are written through this data manager but read back through prefs, so both must work
    // on the same preferences.
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<teams::TeamsTournamentManager>().FromInstance(tournament);
    // Passed as its base type; OnLevelWin is virtual, so calls still reach the recorder.
    c.Bind<teams::TeamTopTeamsLeaderboardManager>().FromInstance(static_cast<teams::TeamTopTeamsLeaderboardManager&>(leaderboard));
    c.Bind<CoreGameProgressManager, board::ICoreGameProgressManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<CoreGameProgressManager>();
    prefs->CoreGameData->SetCurrentLevel(12);
    ddaDataManager.SetField(CoreLevelContext::Main, server::DDAFieldEnum::loseCountInCurrentLevel, 4);
  }

  server::DDADataManager ddaDataManager;
  teams::TeamsTournamentManager tournament;
  // Records the levels reported, as the refresh it would start is its own test's.
  struct RecordingLeaderboard final : teams::TeamTopTeamsLeaderboardManager {
    // The callback is dropped without being called, so nothing that waits for it runs in these
    // tests.
    void OnLevelWin(int levelNumber, std::function<void()>) override { levels.push_back(levelNumber); }
    std::vector<int> levels;
  } leaderboard;
  // Declared after the objects bound into it, so it is destroyed while they still exist.
  di::Context context;
  CoreGameProgressManager* manager = nullptr;
};

TEST_F(CoreGameProgressManagerTest, WinningTheCurrentLevelMovesOnAndStartsTheNextLevelsLossesAtZero) {
  EXPECT_TRUE(manager->CanIncreaseUserLevel(12));
  EXPECT_TRUE(manager->IncreaseUserLevel(12));
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 13);
  EXPECT_EQ(prefs->DDAData->GetDDaContextData(CoreLevelContext::Main).loseCountInCurrentLevel, 0);
  // The leaderboard hears the level just reached, 13, not the level won, 12, and hears it once.
  EXPECT_EQ(leaderboard.levels, std::vector<int>{13});
}

TEST_F(CoreGameProgressManagerTest, AnyOtherLevelChangesNothing) {
  // The level just below the current one, the level just above it, and the first level.
  for (const int level : {11, 13, 1}) {
    EXPECT_FALSE(manager->CanIncreaseUserLevel(level));
    EXPECT_FALSE(manager->IncreaseUserLevel(level)) << level;
    EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 12);
    EXPECT_EQ(prefs->DDAData->GetDDaContextData(CoreLevelContext::Main).loseCountInCurrentLevel, 4);
    EXPECT_TRUE(leaderboard.levels.empty());
  }
}

}  // namespace
}  // namespace tilvane::level
