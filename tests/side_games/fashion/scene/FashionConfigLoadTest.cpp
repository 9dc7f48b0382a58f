// The fashion scene's authored records read from a scratch assets folder: a room number outside the
// rooms the scene has stops the load with an error naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/config/ConfigLoadError.h"
#include "platform/engine/Resources.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/scene/FashionGameScene.h"
#include "side_games/fashion/scene/FashionRoomLayouts.h"
#include "support/TempDir.h"

namespace tilvane::side_games {
namespace {

class FashionConfigLoadTest : public ::testing::Test {
 protected:
  FashionConfigLoadTest() : _assets("tilvane-fashion-config"), _previousRoot(engine::Resources::AssetsRoot()) {
    engine::Resources::SetAssetsRoot(_assets.Path());
  }
  ~FashionConfigLoadTest() override { engine::Resources::SetAssetsRoot(_previousRoot); }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((_assets.Path() / path).parent_path());
    std::ofstream(_assets.Path() / path) << text;
  }

 private:
  testing::TempDir _assets;
  std::filesystem::path _previousRoot;
};

TEST_F(FashionConfigLoadTest, AnUnknownRoomNumberNamesTheFileAndTheField) {
  struct Case {
    const char* file;
    const char* text;
    const char* field;
    std::function<void()> load;
  };
  const Case cases[] = {
      {FashionGameScene::GeneralConfigPath,
       R"({"fashionRoomUnlocks": [{"roomType": 1, "unlockAfterTask": 0}, {"roomType": 9, "unlockAfterTask": 5}]})",
       "fashionRoomUnlocks[1].roomType", [] { FashionGameScene::LoadGeneralConfig(); }},
      {FashionGameScene::GeneralConfigPath, R"({"fashionRoomUnlocks": [{"roomType": -1}]})",
       "fashionRoomUnlocks[0].roomType", [] { FashionGameScene::LoadGeneralConfig(); }},
      {FashionGameScene::RoomLayoutsPath, R"({"rooms": [{"roomType": 2, "title": "MakeUp"}, {"roomType": 5}]})",
       "rooms[1].roomType", [] { FashionGameScene::LoadRoomLayouts(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.file, c.text);
    try {
      c.load();
      ADD_FAILURE() << "the load succeeded";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Source(), c.file);
      EXPECT_EQ(e.Field(), c.field);
      EXPECT_NE(std::string(e.what()).find("RoomType"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FashionConfigLoadTest, KnownRoomNumbersLoad) {
  Write(FashionGameScene::GeneralConfigPath, R"({"fashionRoomUnlocks": [{"roomType": 4, "unlockAfterTask": 30015}]})");
  Write(FashionGameScene::RoomLayoutsPath, R"({"rooms": [{"roomType": 0}, {"roomType": 3}]})");
  const FashionGeneralConfig config = FashionGameScene::LoadGeneralConfig();
  ASSERT_EQ(config.fashionRoomUnlocks.size(), 1u);
  EXPECT_EQ(config.fashionRoomUnlocks[0].roomType, RoomType::Living);
  const FashionRoomLayouts layouts = FashionGameScene::LoadRoomLayouts();
  ASSERT_EQ(layouts.rooms.size(), 2u);
  EXPECT_EQ(layouts.rooms[1].roomType, RoomType::Dress);
}

}  // namespace
}  // namespace tilvane::side_games
