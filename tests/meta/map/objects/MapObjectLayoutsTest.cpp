/*
 * Checks the map layouts from two sides: the shipped data must agree with the map configuration
 * and the sprite atlas, and malformed text must be refused with a helpful error. The first test
 * loads all three sources and cross-checks them by map index, object name and sprite name. The
 * second passes small JSON texts straight to the parser, so it does not depend on shipped files.
 */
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

TEST(MapObjectLayoutsTest, EveryShippedMapPlacesEachObjectWithDrawnLooksOnAGroundWithItsCameraBox) {
  const MapObjectLayouts layouts = MapObjectLayouts::Load();
  const auto maps = app::ConfigAssets::Load<app::MapObjectsContainer>();
  std::set<std::string> sprites;
  const auto atlas = json::Parse(engine::Resources::LoadText("art/atlas.json").value_or("{}"));
  ASSERT_TRUE(atlas);
  for (const auto& sprite : (*atlas)["sprites"]) sprites.insert(sprite["name"].get<std::string>());

  const auto& cohortMaps = maps.GetDefaultCohort()->maps;
  ASSERT_EQ(cohortMaps.size(), 2u);
  for (const app::MapConfig& map : cohortMaps) {
    const MapLayout* layout = layouts.Find(map.index);
    // ASSERT stops the test here because the layout is dereferenced below.
    ASSERT_NE(layout, nullptr) << "map " << map.index;
    EXPECT_FALSE(map.groundPath.empty()) << "map " << map.index;
    std::set<std::string> placed;
    for (const MapObjectLayout& object : layout->objects) {
      placed.insert(object.name);
      for (const std::string& sprite : {object.beforeSprite, object.afterSprite})
        if (!sprite.empty()) {
          EXPECT_TRUE(sprites.count(sprite)) << object.name << ": " << sprite;
        }
      // Colours are all or nothing: none, or exactly three.
      EXPECT_TRUE(object.variationColors.empty() || object.variationColors.size() == 3) << object.name;
    }
    EXPECT_TRUE(sprites.count(layout->groundSprite)) << layout->groundSprite;
    // The portrait view at the widest zoom the scripts use must fit the box.
    EXPECT_GE(layout->cameraMovementBoundary.size.y, 12.0f) << "map " << map.index;
    // The check runs from configuration to layout only, so a layout may place objects the
    // configuration does not list.
    for (const app::MapObjectData& object : map.objects)
      EXPECT_TRUE(placed.count(object.name)) << object.name << " has no place on map " << map.index;
  }
}

TEST(MapObjectLayoutsTest, ABadLayoutNamesTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // An object type out of range, a missing camera box, and a box of zero width. The last sits in
  // the second map, so the error must carry index 1 and not just the field name.
  const Case cases[] = {
      {R"({"maps":[{"index":0,"cameraMovementBoundary":{"size":{"x":12,"y":20}},
          "objects":[{"name":"Sofa","objectType":7}]}]})", "objectType"},
      {R"({"maps":[{"index":0,"objects":[]}]})", "maps[0].cameraMovementBoundary"},
      {R"({"maps":[{"index":0,"cameraMovementBoundary":{"size":{"x":12,"y":20}},"objects":[]},
                   {"index":1,"cameraMovementBoundary":{"size":{"x":0,"y":20}},"objects":[]}]})",
       "maps[1].cameraMovementBoundary"},
  };
  for (const Case& c : cases) {
    try {
      MapObjectLayouts::Parse(c.text, "layouts.json");
      ADD_FAILURE() << c.field << " was accepted";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find("layouts.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::meta
