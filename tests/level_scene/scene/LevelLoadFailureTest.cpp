// A level entered from the map whose asset cannot be played: the player is back on the map, with the
// loader's reason naming the file and the field left for the map to say, and nothing of the level is left
// running (the sanitizer build catches a frame that reaches the level's gone records).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/config/CoreLevelContext.h"
#include "app/services/CoreMetaData.h"
#include "app/services/GameState.h"
#include "app/states/GameStateManager.h"
#include "board/model/data/AssetPaths.h"
#include "level_scene/scene/CoreGameScene.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/HarnessTest.h"
#include "support/TempDir.h"

namespace tilvane::level {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class LevelLoadFailureTest : public tilvane::testing::HarnessTest {
 protected:
  LevelLoadFailureTest() {
    fs::create_directories(assets.Path() / "CoreGame" / "Levels");
    fs::copy(board::AssetPaths::AssetsRoot() / "CoreGame" / "Levels", assets.Path() / "CoreGame" / "Levels",
             fs::copy_options::recursive);
    // The original is parsed here, before a test overwrites the file, so it can still be written
    // back at the end.
    std::ifstream in(LevelFile());
    level = Json::parse(in);
    app::GameRoot::RegisterTemplates();
    auto& scenes = harness.Engine().Scenes();
    scenes.RegisterScene("MainWorld", [](engine::Scene&) {});
    // The root context is looked up when the scene is entered, not now: the root has not started
    // at this point, and until it has, the lambda gives null.
    CoreGameScene::Register([this]() -> di::Context* { return root.IsStarted() ? &root.RootContext() : nullptr; });
    root.Start();
    // From here on, levels are read from the temporary copy. This has to come before a level is
    // entered, or the damage written by the test would not be the file that is loaded.
    root.Container().Resolve<LevelModelManager>().SetAssetsRoot(assets.Path());
  }
  // The level is ended here, while `root` still exists. Members are destroyed after this body, and
  // the scene provider registered above reaches into `root`.
  ~LevelLoadFailureTest() override {
    CoreGameScene::End();
    CoreGameScene::EndRetired();
  }

  // This is the one file the test rewrites. The test counts on the freshly started player being on
  // level 1 and reading from the Default folder; with another level or folder the damage would go
  // unnoticed.
  fs::path LevelFile() const { return assets.Path() / "CoreGame" / "Levels" / "Default" / "Level1.json"; }
  app::GameStateManager& States() { return root.StateManager(); }

  // Declared before `root`, so the folder is deleted after the root that reads from it is gone.
  tilvane::testing::TempDir assets{"tilvane-levels"};
  Json level;
  app::GameRoot root{harness.Engine()};
};

// Goes through the faults one after another with the same root, so it also shows that one failed
// entry does not spoil the next. The last step enters the intact level to prove that the failures
// came from the files and not from the setup.
TEST_F(LevelLoadFailureTest, ABrokenOrAbsurdLevelSendsThePlayerBackToTheMapSayingWhichFileAndField) {
  struct Case {
    const char* name;
    std::function<void(Json&)> damage;  // none: the text below is the file
    const char* text;
    const char* field;  // the field the message names; empty for a fault of the whole file
  };
  // A row uses either `damage` or `text`: when `damage` is set, `text` is ignored. 46341 is chosen
  // because 46341 * 46341 = 2147488281, just past the 2147483647 a 32-bit int can hold, so a cell
  // count multiplied in int would overflow. The paths count from zero: pushing a copy of region 0
  // makes the duplicate `regions[1]`.
  const Case cases[] = {
      {"not JSON", nullptr, "{\"moves\": ", ""},
      {"an empty file", nullptr, "", ""},
      {"a list for the level", nullptr, "[1, 2]", ""},
      {"a board too wide to allocate", [](Json& j) { j["boardSizeX"] = 46341; j["boardSizeY"] = 46341; }, "", "boardSizeX"},
      {"a board too tall to play", [](Json& j) { j["boardSizeY"] = 300; }, "", "boardSizeY"},
      {"a negative board", [](Json& j) { j["boardSizeX"] = -1; }, "", "boardSizeX"},
      {"moves past a whole number", [](Json& j) { j["moves"] = 9223372036854775807LL; }, "", "moves"},
      {"negative moves", [](Json& j) { j["moves"] = -3; }, "", "moves"},
      {"a goal amount past the bound", [](Json& j) { j["targets"][0]["amount"] = 2000000000; }, "", "targets[0].amount"},
      {"a generator count past the bound",
       [](Json& j) { j["generators"][0]["generatorItems"][0]["count"] = 1000000; }, "", "generators[0].generatorItems[0].count"},
      {"a layer past the bound", [](Json& j) { j["generators"][0]["generatorItems"][0]["layer"] = 1000000; }, "",
       "generators[0].generatorItems[0].layer"},
      {"slots that are not a list", [](Json& j) { j["slots"] = 5; }, "", "slots"},
      {"a cell off the board", [](Json& j) { j["slots"][3]["coord"]["x"] = 40; }, "", "slots[3].coord"},
      {"a cell twice", [](Json& j) { j["slots"][1]["coord"] = j["slots"][0]["coord"]; }, "", "slots[1].coord"},
      {"an unknown piece", [](Json& j) { j["slots"][0]["items"] = Json::array({"NoSuchBead"}); }, "", "slots[0].items[0]"},
      {"a region index twice", [](Json& j) { j["regions"].push_back(j["regions"][0]); }, "", "regions[1].index"},
      {"an unknown goal kind", [](Json& j) { j["targets"][0]["type"] = 999; }, "", "targets[0].type"},
      {"a text for a number", [](Json& j) { j["moves"] = "many"; }, "", "moves"},
  };
  auto& scenes = harness.Engine().Scenes();
  auto& meta = root.Container().Resolve<app::CoreMetaData>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner scope closes the stream, so the text is on disk before the state change starts
      // loading it.
      std::ofstream out(LevelFile(), std::ios::trunc);
      if (c.damage) {
        // Damage is done to a copy. Changing `level` itself would pile the faults up from row to
        // row, and the reported field could then belong to an earlier one.
        Json damaged = level;
        c.damage(damaged);
        out << damaged.dump();
      } else {
        out << c.text;
      }
    }
    // All rows fail on the same file, so a message left from the previous row would pass the file
    // check below.
    meta.MapMessage.clear();
    States().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
    // Waiting for the map state alone is not enough: the scene change may still be in progress,
    // and the checks below look for objects of the scene being left. It is an ASSERT because the
    // next row has to start from the map.
    ASSERT_TRUE(harness.RunUntil([&] { return States().CurrentState().Value() == app::GameState::Map && !scenes.IsLoading(); },
                                 1200));
    harness.RunFrames(30);  // frames after the failure reach nothing of the level
    EXPECT_EQ(CoreGameScene::Running(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GameplayManager"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas"), nullptr);
    const std::string& message = meta.MapMessage;
    EXPECT_NE(message.find(LevelFile().string()), std::string::npos) << message;
    // An empty `field` starts with the terminating zero, so this skips the rows where the file as
    // a whole is at fault and there is no field to name.
    if (*c.field) {
      EXPECT_NE(message.find(std::string("field '") + c.field + "'"), std::string::npos) << message;
    }
  }
  // The file mended, the same level plays.
  {
    // Writes back the undamaged JSON parsed in the constructor, then enters the level again
    // through the same manager that has just refused it.
    std::ofstream out(LevelFile(), std::ios::trunc);
    out << level.dump();
  }
  States().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
  EXPECT_TRUE(harness.RunUntil([&] { return CoreGameScene::Running() != nullptr; }, 1200));
}

}  // namespace
}  // namespace tilvane::level
