/*
 * Checks that the loader builds the due level from a template file, rebuilds it on a reload and
 * goes back to the map when the level cannot be used, and that the template parsers refuse bad
 * input. The fixture points the assets root at a scratch folder and writes one good item and one
 * good level there. Loader() puts a level path into FakeLevels and creates the loader, whose
 * result shows after the next step. FakeLevels records retries and returns to the map for the
 * tests to read. The last tests call the path check and the parsers directly, without a loader.
 */
#include "side_games/pin_puzzle/LevelLoader.h"

#include <filesystem>
#include <fstream>

#include "PuzzleFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "side_games/pin_puzzle/IMiniGameLevels.h"
#include "side_games/pin_puzzle/LevelManager.h"
#include "support/TempDir.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

// The tests set the index and the configs and read back the retry count and the number of returns
// to the map. Index 0 is the default, the first level of the cohort.
struct FakeLevels final : IMiniGameLevels {
  std::optional<int> index = 0;
  std::vector<app::MiniGameConfigByCohort> configs;
  int retries = 0;
  int returnsToMap = 0;
  std::optional<int> GetCurrentLevelIndex() override { return index; }
  bool HasConfigs() const override { return !configs.empty(); }
  // The pointer leads into configs, so it is valid only until configs is assigned or cleared.
  const app::MiniGameConfigByCohort* GetCohortEntity() const override { return configs.empty() ? nullptr : &configs[0]; }
  int RetryCountInLevel() const override { return retries; }
  void SetRetryCountInLevel(int count) override { retries = count; }
  void ReturnToMap() override { ++returnsToMap; }
};

// Templates in a scratch assets folder of their own.
class LevelLoaderTest : public PuzzleFixture {
 protected:
  // The old root is read before the body replaces it. The root is a static setting, so the
  // destructor must put it back or later tests would look in a deleted folder.
  LevelLoaderTest() : _assets("tilvane-puzzle-assets"), _previousRoot(engine::Resources::AssetsRoot()) {
    engine::Resources::SetAssetsRoot(_assets.Path());
    std::filesystem::create_directories(_assets.Path() / "MiniGame" / "Items");
    // Files carry the .json ending, while levels and configs refer to them without it.
    Write("MiniGame/Items/Coin.json", R"({"itemType": "Coin", "states": [{}]})");
    Write("MiniGame/Levels/Good.json", R"({"pieces": [
       {"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40}, "targetItems": [{"itemType": "Coin"}]},
       {"kind": "Item", "template": "MiniGame/Items/Coin"},
       {"kind": "SpringyPin", "name": "Pin", "position": {"x": 3, "y": 0}}]})");
    // Empties the fixture's templates in memory, which leaves the files written above as the
    // source of items.
    itemTemplates.clear();
  }
  ~LevelLoaderTest() override { engine::Resources::SetAssetsRoot(_previousRoot); }

  // The stream is a temporary, closed at the end of its statement, so the file is complete when
  // the function returns.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((_assets.Path() / path).parent_path());
    std::ofstream(_assets.Path() / path) << text;
  }
  // Replaces the configs with one cohort of one level, so 0 is the only index that fits.
  LevelLoader& Loader(const std::string& levelPrefab) {
    app::MiniGameConfigByCohort cohort;
    cohort.levels.push_back({levelPrefab, {}});
    levels.configs = {cohort};
    // Lives until the function returns, so it spans the creation of the loader and the setting of
    // its context, levels and results.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& loader = engine::GameObject::Create("LevelLoader").AddComponent<LevelLoader>();
    loader.Bind(context);
    loader.levels = &levels;
    loader.results = &results;
    return loader;
  }

  FakeLevels levels;

 private:
  tilvane::testing::TempDir _assets;
  std::filesystem::path _previousRoot;
};

TEST_F(LevelLoaderTest, TheDueLevelIsBuiltUnderTheLoaderAndReloadsCountRetries) {
  LevelLoader& loader = Loader("MiniGame/Levels/Good");
  RunSteps(1);
  ASSERT_NE(loader.Level(), nullptr);
  EXPECT_NE(loader.Level()->GetComponent<LevelManager>(), nullptr);
  EXPECT_EQ(levels.returnsToMap, 0);
  // Starting from 2 keeps the outcomes apart: the reload button gives 3, a new attempt gives 0.
  levels.retries = 2;
  int restarts = 0, glows = 0;
  levelData.OnRestart.Add([&] { ++restarts; });
  levelData.OnPinGlow.Add([&] { ++glows; });
  loader.Reload(false);
  EXPECT_EQ(levels.retries, 3) << "the reload button counts a retry";
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(glows, 0);
  RunSteps(1);
  EXPECT_EQ(glows, 1) << "a moment after the reload";
  EXPECT_EQ(harness.Engine().FindObjectsOfType<LevelManager>().size(), 1u) << "the old level went";
  // The level holds one coin. If the counts were carried over from the first load, this would read
  // 2.
  EXPECT_EQ(levelData.GetItemTypeCount(ItemType::Coin), 1) << "counted anew";
  loader.Reload(true);
  EXPECT_EQ(levels.retries, 0) << "a new attempt from the lose popup";
}

TEST_F(LevelLoaderTest, UnusableLevelsLogWhyAndReturnToTheMap) {
  // Each file carries the defect that its row in the table below expects to find named in the log.
  Write("MiniGame/Levels/NotJson.json", "{ pieces: ");
  Write("MiniGame/Levels/UnknownKind.json", R"({"pieces": [{"kind": "Trampoline"}]})");
  Write("MiniGame/Levels/NoTemplate.json", R"({"pieces": [{"kind": "Item"}]})");
  Write("MiniGame/Levels/NegativeRadius.json", R"({"pieces": [{"kind": "InitialItemSpawner", "radius": -1}]})");
  // 1e999 is too large for a double, so the file is refused while it is being read. That is why
  // the expected reason names the file but no field.
  Write("MiniGame/Levels/Infinite.json", R"({"pieces": [{"kind": "Bomb", "impactForce": 1e999}]})");
  Write("MiniGame/Levels/NoSuchPin.json", R"({"pieces": [{"kind": "FadeAwayPin", "blockingPins": {"fadeAwayPins": ["Ghost"]}}]})");
  Write("MiniGame/Levels/BadItem.json", R"({"pieces": [{"kind": "Item", "template": "MiniGame/Items/Bad"}]})");
  // With a single state only index 0 exists, so state 3 is out of range. The level that uses this
  // item is sound itself, and the log must name the item's file instead.
  Write("MiniGame/Items/Bad.json", R"({"itemType": "Coin", "state": 3, "states": [{}]})");
  Write("MiniGame/Levels/EscapingItem.json", R"({"pieces": [{"kind": "Item", "template": "../../secret"}]})");
  Write("MiniGame/Levels/NoSuchGesture.json", R"({"pieces": [], "tutorialHand": {"handAction": 7}})");
  // An empty index means that no level is due. The reason is null where the message alone is
  // expected.
  struct Case {
    const char* path;
    std::optional<int> index;
    bool withConfig;
    const char* message;
    const char* reason;
  };
  // The first five rows concern the config: no due level, no config, the indices 1 and -1 in a
  // list of one level, and an empty path. The other rows give a path or a file that is refused,
  // and there the log must also say why.
  const Case cases[] = {
      {"MiniGame/Levels/Good", std::nullopt, true, LevelLoader::NoLevelMessage, nullptr},
      {"MiniGame/Levels/Good", 0, false, LevelLoader::NoConfigMessage, nullptr},
      {"MiniGame/Levels/Good", 1, true, LevelLoader::ConfigIssueMessage, nullptr},
      {"MiniGame/Levels/Good", -1, true, LevelLoader::ConfigIssueMessage, nullptr},
      {"", 0, true, LevelLoader::ConfigIssueMessage, nullptr},
      {"MiniGame/Levels/Missing", 0, true, LevelLoader::ConfigIssueMessage, "no such template"},
      {"/etc/passwd", 0, true, LevelLoader::ConfigIssueMessage, "leaves the assets folder"},
      {"MiniGame/../../outside", 0, true, LevelLoader::ConfigIssueMessage, "leaves the assets folder"},
      {"MiniGame/Levels/NotJson", 0, true, LevelLoader::ConfigIssueMessage, "not valid JSON"},
      {"MiniGame/Levels/UnknownKind", 0, true, LevelLoader::ConfigIssueMessage, "pieces[0].kind: unknown piece kind"},
      {"MiniGame/Levels/NoTemplate", 0, true, LevelLoader::ConfigIssueMessage, "pieces[0].template: missing"},
      {"MiniGame/Levels/NegativeRadius", 0, true, LevelLoader::ConfigIssueMessage, "pieces[0].radius: negative"},
      {"MiniGame/Levels/Infinite", 0, true, LevelLoader::ConfigIssueMessage, "MiniGame/Levels/Infinite: not valid JSON"},
      {"MiniGame/Levels/NoSuchPin", 0, true, LevelLoader::ConfigIssueMessage, "blockingPins.fadeAwayPins[0]: names no piece"},
      {"MiniGame/Levels/BadItem", 0, true, LevelLoader::ConfigIssueMessage, "MiniGame/Items/Bad: state"},
      {"MiniGame/Levels/EscapingItem", 0, true, LevelLoader::ConfigIssueMessage, "pieces[0].template: path leaves"},
      {"MiniGame/Levels/NoSuchGesture", 0, true, LevelLoader::ConfigIssueMessage, "tutorialHand.handAction: not a hand gesture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // One capture per row, so that a message from an earlier row cannot satisfy this one.
    core::LogCapture log;
    levels.returnsToMap = 0;
    // Neither 0 nor 5, so both a reset and a counted retry would show.
    levels.retries = 4;
    LevelLoader& loader = Loader(c.path);
    // Comes after Loader(), which fills the configs again, and before the step in which the loader
    // reads them. Clearing the configs any earlier would be undone.
    levels.index = c.index;
    if (!c.withConfig) levels.configs.clear();
    RunSteps(1);
    EXPECT_TRUE(log.Contains(c.message));
    if (c.reason) {
      EXPECT_TRUE(log.Contains(c.reason)) << "the log names the file and the field";
    }
    EXPECT_EQ(levels.returnsToMap, 1);
    EXPECT_EQ(levels.retries, 4) << "nothing saved";
    RunSteps(1);
    EXPECT_EQ(loader.Level(), nullptr) << "nothing of a broken level is left";
    // Removes this row's loader so that it takes no part in the steps of the next row.
    harness.Engine().DestroyImmediate(loader.gameObject());
  }
}

TEST(LevelTemplateTest, TemplatePathsStayInsideTheAssetsFolder) {
  for (const char* safe : {"MiniGame/Levels/Level1", "MiniGame\\Items\\Coin"}) EXPECT_TRUE(IsSafeTemplatePath(safe)) << safe;
  // Refused are empty and absolute paths, drive letters, and paths with an empty, "." or ".."
  // part. "a/../b" would end up inside the folder and is refused all the same, so the parts count
  // and not where the path leads.
  for (const char* unsafe : {"", "/abs", "\\\\server\\share", "C:/x", "a/../b", "../a", "a//b", "./a", "a/"})
    EXPECT_FALSE(IsSafeTemplatePath(unsafe)) << unsafe;
}

TEST(LevelTemplateTest, AStateOutsideTheItemsStatesAndAnUnknownSolutionTargetAreRefused) {
  // One state allows only index 0, so a transition to 2 leads nowhere.
  EXPECT_THROW(ParseItemTemplate(R"({"itemType": "Coin", "states": [{}], "transitions": [{"transitionToState": 2}]})", "x"),
               TemplateError);
  EXPECT_THROW(ParseItemTemplate(R"({"itemType": "Coin", "states": []})", "x"), TemplateError);
  EXPECT_THROW(ParseItemTemplate(R"({"itemType": 9, "states": [{}]})", "x"), TemplateError);
  // There are no pieces, so no piece can bear the name Nobody.
  EXPECT_THROW(ParseLevelTemplate(R"({"pieces": [], "solution": [{"step": 1, "target": "Nobody"}]})", "x"), TemplateError);
  EXPECT_THROW(ParseLevelTemplate(R"({"pieces": [{"kind": "Zone"}]})", "x"), TemplateError) << "a zone without its size";
  // Valid JSON, but a list where an object is needed.
  EXPECT_THROW(ParseLevelTemplate(R"([1, 2])", "x"), TemplateError);
  try {
    ParseLevelTemplate(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "targetItems": [{"itemType": "Coin", "states": [-1]}]}]})",
                       "MiniGame/Levels/L");
    // Reached only when nothing is thrown. The catch below compares the whole text: the template's
    // name, the path to the field with its indices, then the value.
    ADD_FAILURE();
  } catch (const TemplateError& e) {
    EXPECT_STREQ(e.what(), "MiniGame/Levels/L: pieces[0].targetItems[0].states[0]: negative value -1");
  }
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
