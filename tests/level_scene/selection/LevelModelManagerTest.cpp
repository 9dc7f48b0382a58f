/*
 * Runs the level manager against a small tree of index and level files in a temporary folder and
 * checks which file a request ends up reading. Every level file carries its own number of moves,
 * so the moves of the returned model tell which folder and level were chosen. The fixture writes
 * the files, binds configs, player data and a fake cohort, and starts the context; the tests then
 * change the cohort, the current level or a file and ask again. Where caching is tested, the order
 * of writing and asking matters, since a main level already read is not taken from disk again.
 */
#include "level_scene/selection/LevelModelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigsContainer.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/testing/ApplicationStates.h"
#include "level_scene/testing/Fakes.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "storage/CoreGameData.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/ProgressionEventsData.h"
#include "support/TempDir.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using app::GameState;

// Finds nothing, which is enough here because the level files below place no pieces or tiles that
// would need a model.
class NoModels final : public board::IEntityModelProvider {
 public:
  const board::ItemModel* FindItemModel(std::string_view) const override { return nullptr; }
  const board::TileModel* FindTileModel(std::string_view) const override { return nullptr; }
};

// One level asset; its moves tell the tests which file was read.
std::string Level(int number, int moves) {
  // The smallest board used here: one cell, one slot and one region holding it. The number is
  // written under both spellings of the key.
  return R"({"levelNumber": )" + std::to_string(number) + R"(, "LevelNumber": )" + std::to_string(number) +
         R"(, "moves": )" + std::to_string(moves) +
         R"(, "boardSizeX": 1, "boardSizeY": 1, "slots": [{"coord": {"x": 0, "y": 0}}],
            "regions": [{"slotsCoord": [{"x": 0, "y": 0}]}]})";
}

// The rows differ in how a version is named. Level 2 uses the folder name "FB", level 3 the cohort
// name "B". Level 4 is listed but has no file, level 5 has a broken file, level 6 has no versions,
// and level 7 is absent. The tests depend on these differences, so keep them when adding rows.
constexpr const char* kIndex = R"({
  "levelCohortData": [{"cohort": "B", "useInDefaultCohort": false, "folderName": "FB"},
                      {"cohort": "Default", "useInDefaultCohort": true, "folderName": "Default"}],
  "levelData": [
    {"levelNumber": 1, "versions": [{"cohort": "Default", "difficulty": 0}]},
    {"levelNumber": 2, "versions": [{"cohort": "FB", "difficulty": 1}, {"cohort": "Default", "difficulty": 0}]},
    {"levelNumber": 3, "versions": [{"cohort": "Default", "difficulty": 0}, {"cohort": "B", "difficulty": 2}]},
    {"levelNumber": 4, "versions": [{"cohort": "Default"}]},
    {"levelNumber": 5, "versions": [{"cohort": "Default"}]},
    {"levelNumber": 6, "versions": []}]})";

// The reverse of the main index's naming: level 1 names the cohort "B" and level 2 the folder
// "MB", to show that medal-race levels are matched by cohort name.
constexpr const char* kMedalIndex = R"({
  "levelCohortData": [{"cohort": "B", "useInDefaultCohort": false, "folderName": "MB"},
                      {"cohort": "Default", "useInDefaultCohort": true, "folderName": "Default"}],
  "levelData": [{"levelNumber": 1, "versions": [{"cohort": "B"}]},
                {"levelNumber": 2, "versions": [{"cohort": "MB"}]}]})";

class LevelModelManagerTest : public testing::PlayerDataTest {
 protected:
  LevelModelManagerTest() {
    Write("CoreGame/Levels/LevelDataContainer.json", kIndex);
    Write("CoreGame/Levels/Default/Level1.json", Level(1, 10));
    Write("CoreGame/Levels/FB/Level2.json", Level(2, 22));
    Write("CoreGame/Levels/Default/Level2.json", Level(2, 20));
    // No test expects 33 moves. The file exists so that wrongly choosing FB for level 3 shows up
    // as 33 instead of 30.
    Write("CoreGame/Levels/FB/Level3.json", Level(3, 33));
    Write("CoreGame/Levels/Default/Level3.json", Level(3, 30));
    Write("CoreGame/Levels/Default/Level5.json", "{\"moves\": ");
    Write("CoreGame/MedalRaceLevels/LevelDataContainer.json", kMedalIndex);
    Write("CoreGame/MedalRaceLevels/MB/Level1.json", Level(1, 41));
    Write("CoreGame/MedalRaceLevels/Default/Level1.json", Level(1, 40));
    Write("CoreGame/MedalRaceLevels/Default/Level2.json", Level(2, 50));
    // The number inside the file, 7, differs on purpose from the step in its name, 3, so a test
    // can tell which of the two is reported.
    Write("CoreGame/CatLevels/Pack2/Level3.json", Level(7, 60));
    // The references use backslashes and no extension, while the files written above have forward
    // slashes and ".json"; the manager has to bridge the two.
    configsContainer.levelDataContainer.resourcesRef = "CoreGame\\Levels\\LevelDataContainer";
    configsContainer.medalRaceLevelDataContainer.resourcesRef = "CoreGame\\MedalRaceLevels\\LevelDataContainer";
    buildConfigs.lastLevelLimit = 500;

    di::DiContainer& c = context.Container();
    testing::BindApplicationStates(c);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    c.Bind<app::ConfigsContainer>().FromInstance(configsContainer);
    c.Bind<app::BuildConfigs>().FromInstance(buildConfigs);
    c.Bind<board::IEntityModelProvider>().FromInstance(models);
    c.BindInterfacesAndSelfTo<LevelModelManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<LevelModelManager>();
    // Set before the first request, which is when the index is needed. A test may therefore still
    // replace the index file after this constructor has run.
    manager->SetAssetsRoot(root.Path());
    states = &c.Resolve<app::GameStateManager>();
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = root.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Gives -1 for no level, a value that no file here has as its moves.
  int MovesOf(CoreLevelContext ctx) {
    const auto level = manager->GetCurrentLevelModel(ctx);
    return level ? level->moves : -1;
  }
  void PlayLevel(int level) { prefs->CoreGameData->SetCurrentLevel(level); }

  ::tilvane::testing::TempDir root;
  app::ConfigsContainer configsContainer;
  app::BuildConfigs buildConfigs;
  NoModels models;
  testing::FakePlayerCohort cohort;
  // Declared after the configs, models and cohort bound into it, so it is destroyed before them.
  // `manager` and `states` point into its container and do not own anything.
  di::Context context;
  LevelModelManager* manager = nullptr;
  app::GameStateManager* states = nullptr;
};

TEST_F(LevelModelManagerTest, TheAssetsFolderIsTheCohortsOnlyWhereAVersionNamesItButTheSummaryFollowsTheCohortName) {
  cohort.cohort = "B";
  struct Case {
    int level;
    int moves;  // which file was read
    board::LevelDifficulty difficulty;
  };
  // With cohort B, level 2 has a version named "FB", so the FB file with 22 moves is read; no
  // version is named "B", so the summary takes the first one, difficulty 1. Level 3 has a version
  // "B" but none named "FB": the file is Default's with 30 moves, while the summary takes B's
  // difficulty 2. Level 1 has the Default version alone, for both.
  for (const Case& c : {Case{2, 22, board::LevelDifficulty::Hard}, Case{3, 30, board::LevelDifficulty::SuperHard},
                        Case{1, 10, board::LevelDifficulty::Normal}}) {
    PlayLevel(c.level);
    EXPECT_EQ(MovesOf(CoreLevelContext::Main), c.moves) << "level " << c.level;
    const auto summary = manager->GetCurrentLevelData(CoreLevelContext::Main);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->difficulty, c.difficulty) << "level " << c.level << ": the version of cohort B, else the first";
  }

  cohort.cohort = "Default";
  // FB is listed first for level 2, yet a Default player gets the Default file: the order of
  // versions does not choose the folder.
  PlayLevel(2);
  EXPECT_EQ(MovesOf(CoreLevelContext::Main), 20);
}

TEST_F(LevelModelManagerTest, MedalRaceLevelsMatchTheCohortNameAndKeepTheirOwnAsset) {
  cohort.cohort = "B";
  prefs->MedalRaceData->SetCurrentLevelNumber(1);
  EXPECT_EQ(MovesOf(CoreLevelContext::MedalRace), 41) << "a version of cohort B: B's folder";
  // Level 2's version is named "MB", which is B's folder and not the cohort's name, so the Default
  // folder is used. The same naming in the main index would have picked B's folder.
  prefs->MedalRaceData->SetCurrentLevelNumber(2);
  EXPECT_EQ(MovesOf(CoreLevelContext::MedalRace), 50) << "a version naming the folder does not count here";
  PlayLevel(1);
  EXPECT_EQ(MovesOf(CoreLevelContext::Main), 10);
  EXPECT_EQ(MovesOf(CoreLevelContext::MedalRace), 50) << "the main asset does not replace the medal-race one";
}

TEST_F(LevelModelManagerTest, MainAssetsAreCachedAndCatAssetsReadOnEveryRequest) {
  PlayLevel(3);
  const auto first = manager->GetCurrentLevelModel(CoreLevelContext::Main);
  // The file now says 31 moves, but the same model must come back, so the change on disk goes
  // unseen.
  Write("CoreGame/Levels/Default/Level3.json", Level(3, 31));
  EXPECT_EQ(manager->GetCurrentLevelModel(CoreLevelContext::Main), first) << "read once";

  // Pack 2 and step 3 together lead to Pack2/Level3.json.
  prefs->ProgressionEventsData->SetCatEventLevelPack(2);
  prefs->ProgressionEventsData->SetCatEventStep(3);
  EXPECT_EQ(MovesOf(CoreLevelContext::CatEvent), 60);
  Write("CoreGame/CatLevels/Pack2/Level3.json", Level(7, 61));
  EXPECT_EQ(MovesOf(CoreLevelContext::CatEvent), 61) << "read again";
  // Both numbers come from inside the asset, 7, and not from the player's step, 3.
  EXPECT_EQ(manager->GetLevelModelNumber(CoreLevelContext::CatEvent), 7);
  EXPECT_EQ(manager->GetVisualLevelNumber(CoreLevelContext::CatEvent), 7);
}

TEST_F(LevelModelManagerTest, ACohortChangeDuringALevelKeepsItsAssetAndTheNextRequestReloads) {
  PlayLevel(2);
  EXPECT_EQ(MovesOf(CoreLevelContext::Main), 20);

  // The state decides what a cohort change does to the loaded level, so the test goes through the
  // change twice: first inside a level, then on the map.
  states->ChangeState(GameState::CoreGame, CoreLevelContext::Main);
  const auto running = manager->GetCurrentLevelModel(CoreLevelContext::Main);
  // `Set` is used here, where other tests assign the field directly, because this test is about
  // the change happening while a level is loaded.
  cohort.Set("B");
  EXPECT_EQ(running->moves, 20) << "the running level's asset stays alive";
  EXPECT_EQ(MovesOf(CoreLevelContext::Main), 22) << "the next request reloads for the new cohort";

  states->ChangeState(GameState::Map, CoreLevelContext::Main);
  const auto onMap = manager->GetCurrentLevelModel(CoreLevelContext::Main);
  cohort.Set("Default");
  EXPECT_NE(manager->GetCurrentLevelModel(CoreLevelContext::Main), onMap) << "dropped at once on the map";
  EXPECT_EQ(MovesOf(CoreLevelContext::Main), 20);
}

TEST_F(LevelModelManagerTest, LevelsThatCannotBeHadAreNoneAndTheReasonIsLogged) {
  // A reference to the live list, so it is cleared before each request to count that request's
  // messages alone.
  std::vector<std::string>& messages = CaptureLog();
  struct Case {
    int level;
    const char* inLog;  // nullptr: nothing to log
  };
  // 501 is above the limit of 500 and 7 is not in the index: both are ordinary "no such level"
  // answers and stay silent. Levels 4, 5 and 6 are indexed but have no file, a cut-off file and no
  // version, and each logs one message naming the level.
  for (const Case& c : {Case{501, nullptr}, Case{7, nullptr}, Case{4, "Level4"}, Case{5, "Level5"}, Case{6, "Level6"}}) {
    messages.clear();
    PlayLevel(c.level);
    EXPECT_EQ(manager->GetCurrentLevelModel(CoreLevelContext::Main), nullptr) << "level " << c.level;
    if (c.inLog) {
      ASSERT_EQ(messages.size(), 1u) << "level " << c.level;
      EXPECT_NE(messages[0].find(c.inLog), std::string::npos) << messages[0];
    } else {
      EXPECT_TRUE(messages.empty()) << "level " << c.level;
    }
  }
  PlayLevel(501);
  EXPECT_FALSE(manager->GetCurrentLevelData(CoreLevelContext::Main).has_value()) << "above the last level";
  PlayLevel(6);
  EXPECT_FALSE(manager->GetCurrentLevelData(CoreLevelContext::Main).has_value()) << "no version";
  // A level number to show cannot be given as "none", so here the missing level is an exception
  // and not an empty result.
  EXPECT_THROW(manager->GetVisualLevelNumber(CoreLevelContext::Main), std::runtime_error);
}

TEST_F(LevelModelManagerTest, AnIndexWithoutTheRowsItNeedsGivesNoLevelAndNamesTheField) {
  // The sole cohort row is B's and it lacks the default flag, so the "Default" version of level 1
  // has no folder to go to. Replacing the file works because the index has not been read yet.
  Write("CoreGame/Levels/LevelDataContainer.json", R"({"levelCohortData": [{"cohort": "B", "folderName": "FB"}],
      "levelData": [{"levelNumber": 1, "versions": [{"cohort": "Default"}]}]})");
  std::vector<std::string>& messages = CaptureLog();
  PlayLevel(1);
  EXPECT_EQ(manager->GetCurrentLevelModel(CoreLevelContext::Main), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("levelCohortData"), std::string::npos) << messages[0];
}

TEST_F(LevelModelManagerTest, ContextsGiveTheirOwnNumbersAndNLShowsTheLevelsPlayed) {
  // The contexts get different numbers, so that one answering with another's would be noticed:
  // main is on 3, NL on 2.
  PlayLevel(3);
  prefs->NLData->SetCurrentLevelNumber(2);
  prefs->NLData->SetLevelsPlayedByUserCount(7);
  prefs->MedalRaceData->SetCurrentLevelNumber(2);
  EXPECT_EQ(manager->GetLevelModelNumber(CoreLevelContext::Main), 3);
  EXPECT_EQ(manager->GetVisualLevelNumber(CoreLevelContext::Main), 3);
  EXPECT_EQ(manager->GetLevelModelNumber(CoreLevelContext::NL), 2);
  // The number shown is the levels played plus one, 7 + 1 = 8, while the model number stays 2.
  EXPECT_EQ(manager->GetVisualLevelNumber(CoreLevelContext::NL), 8);
  EXPECT_EQ(MovesOf(CoreLevelContext::NL), 20) << "NL levels come from the main index and folders";
  EXPECT_EQ(manager->GetVisualLevelNumber(CoreLevelContext::MedalRace), 2);
  // These contexts have no level of their own, and asking for one throws instead of returning
  // null, unlike a level that is merely missing.
  for (const auto context : {CoreLevelContext::HelpTeamMate, CoreLevelContext::None}) {
    EXPECT_THROW(manager->GetCurrentLevelModel(context), std::out_of_range);
    EXPECT_THROW(manager->GetLevelModelNumber(context), std::out_of_range);
    EXPECT_THROW(manager->GetVisualLevelNumber(context), std::out_of_range);
  }
}

TEST_F(LevelModelManagerTest, TheDeveloperPanelMakesOnlyIndexedLevelsCurrent) {
  // Lowered after the context has started and still obeyed, so the limit is read at the time of
  // the call. Level 5 is in the index, which leaves the limit as the one reason to refuse it.
  buildConfigs.lastLevelLimit = 4;
  EXPECT_TRUE(manager->LoadMainLevel(3));
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 3);
  EXPECT_FALSE(manager->LoadMainLevel(5)) << "above the last level";
  EXPECT_FALSE(manager->LoadMainLevel(0)) << "not in the index";
  // The two refused calls leave the earlier choice, level 3, in place.
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 3);
  EXPECT_TRUE(manager->LoadMedalRaceLevel(2));
  EXPECT_EQ(prefs->MedalRaceData->CurrentLevelNumber(), 2);
  // The limit is 4, so 3 is refused for not being in the medal-race index, which ends at 2.
  EXPECT_FALSE(manager->LoadMedalRaceLevel(3));
}

TEST_F(LevelModelManagerTest, CohortNamesAreFoundByFolder) {
  EXPECT_EQ(manager->GetCohortName("FB"), "B");
  // A folder that no cohort row names falls back to "Default".
  EXPECT_EQ(manager->GetCohortName("Other"), "Default");
}

}  // namespace
}  // namespace tilvane::level
