#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/MapObjectsContainer.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "platform/engine/Resources.h"
#include <nlohmann/json.hpp>

#include "platform/json/JsonUtility.h"

namespace tilvane::meta {
namespace {

TEST(MapObjectLayoutsTest, TheShippedStoryMapPlacesEachObjectWithDrawnLooks) {
  const MapObjectLayouts layouts = MapObjectLayouts::Load();
  const auto maps = app::ConfigAssets::Load<app::MapObjectsContainer>();
  const MapLayout* layout = layouts.Find(0);
  ASSERT_NE(layout, nullptr);

  std::set<std::string> sprites;
  const auto atlas = json::Parse(engine::Resources::LoadText("art/atlas.json").value_or("{}"));
  ASSERT_TRUE(atlas);
  for (const auto& sprite : (*atlas)["sprites"]) sprites.insert(sprite["name"].get<std::string>());

  std::set<std::string> placed;
  for (const MapObjectLayout& object : layout->objects) {
    placed.insert(object.name);
    for (const std::string& sprite : {object.beforeSprite, object.afterSprite})
      if (!sprite.empty()) {
        EXPECT_TRUE(sprites.count(sprite)) << object.name << ": " << sprite;
      }
    EXPECT_TRUE(object.variationColors.empty() || object.variationColors.size() == 3) << object.name;
  }
  EXPECT_TRUE(sprites.count(layout->groundSprite));
  for (const app::MapObjectData& object : maps.GetDefaultCohort()->maps.at(0).objects)
    EXPECT_TRUE(placed.count(object.name)) << object.name << " has no place on the map";
}

TEST(MapObjectLayoutsTest, ABadLayoutNamesTheFileAndTheField) {
  try {
    MapObjectLayouts::Parse(R"({"maps":[{"index":0,"objects":[{"name":"Sofa","objectType":7}]}]})", "layouts.json");
    FAIL();
  } catch (const app::ConfigLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("layouts.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("objectType"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tilvane::meta
