/*
 * Checks that registering the map grounds makes each shipped map's ground path instantiable with
 * its camera boundary, drag input and placed objects, and that a bad map entry is refused with an
 * error naming the file and field to correct.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/MapObjectsContainer.h"
#include "app/services/InputHandler.h"
#include "meta/flow/MapObjectsPlacer.h"
#include "meta/map/objects/GroundObjectController.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "meta/map/objects/ObjectFacade.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"

namespace tilvane::meta {
namespace {

using MapObjectsPlacerTest = tilvane::testing::HarnessTest;

TEST_F(MapObjectsPlacerTest, EachShippedMapsGroundCarriesItsCameraBoxItsDragsAndItsObjects) {
  const auto maps = app::ConfigAssets::Load<app::MapObjectsContainer>();
  // Registration has to come before the loop, since it is what makes the ground paths available to
  // Instantiate.
  MapObjectsPlacer::RegisterGrounds(maps, MapObjectLayouts::Load());
  for (const app::MapConfig& map : maps.GetDefaultCohort()->maps) {
    engine::GameObject& root = engine::Resources::Instantiate(map.groundPath);
    auto* ground = root.GetComponent<GroundObjectController>();
    ASSERT_NE(ground, nullptr) << map.groundPath;
    ASSERT_NE(ground->GetCameraBoundary(), nullptr) << map.groundPath;
    EXPECT_GT(ground->GetCameraBoundary()->size.x, 0.0f);
    EXPECT_NE(ground->GetCameraBoundary()->gameObject().GetComponent<app::InputHandler>(), nullptr)
        << "the ground takes the drags that pan the camera";
    for (const app::MapObjectData& object : map.objects) {
      // Find gives null for a missing object, so it is tested before its game object is taken; the
      // assertion can then name the object.
      engine::GameObject* placed = root.transform().Find(object.name) ? &root.transform().Find(object.name)->gameObject() : nullptr;
      ASSERT_NE(placed, nullptr) << object.name;
      EXPECT_NE(placed->GetComponent<ObjectFacade>(), nullptr) << object.name;
    }
  }
}

TEST_F(MapObjectsPlacerTest, AMapWithoutItsGroundNamesTheFileAndTheField) {
  // The valid map always stands first in the list, so the error must come from the second entry.
  // An empty path is reported by its position, maps[1], while a map without a layout is reported
  // by its own index, 7.
  app::MapConfig named;
  named.index = 0;
  named.groundPath = "Test/Ground";
  app::MapConfig unnamed;
  unnamed.index = 1;
  app::MapConfig unlaid;
  unlaid.index = 7;
  unlaid.groundPath = "Test/Unlaid";
  MapObjectLayouts layouts;
  layouts.maps.resize(2);
  layouts.maps[1].index = 1;
  struct Case {
    app::MapConfig map;
    const char* file;
    const char* field;
  };
  for (const Case& c : {Case{unnamed, "MapObjectsContainer.json", "mapCohorts[0].maps[1].groundPath"},
                        Case{unlaid, "MapObjectLayouts.json", "map 7"}}) {
    app::MapObjectsContainer maps;
    maps.mapCohorts.resize(1);
    maps.mapCohorts[0].maps = {named, c.map};
    try {
      MapObjectsPlacer::RegisterGrounds(maps, layouts);
      // This failure is not fatal, so the remaining case still runs.
      ADD_FAILURE() << c.field << " was accepted";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::meta
