// The map as a player first sees it, at a 720x1280 phone and at a tall one (1080x2400): from every view the map
// opens on (each spawn point's, and each map's default), no map object and no character of that map lies under
// a button or bar of the heads-up display, and none is cut off by the screen's edges.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/states/GameStateManager.h"
#include "driver/PlaceholderScenes.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::driver {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

// A box of the world, `size` around `centre`, on the screen through the camera.
engine::Rect OnScreen(const engine::Camera& camera, engine::Vector2 centre, engine::Vector2 size) {
  const engine::Vector3 a = camera.WorldToScreenPoint({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, 0});
  const engine::Vector3 b = camera.WorldToScreenPoint({centre.x + size.x * 0.5f, centre.y + size.y * 0.5f, 0});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

class MapLayoutTest : public app::GameRootFixture {
 protected:
  ~MapLayoutTest() override {
    DestroySceneObjects();
    scene.reset();
    engine::Screen::SetSize(720, 1280);
  }

  // The map scene as the game makes it on a visit after the first: its placeholder canvas,
  // then the map's own context with its heads-up display.
  void Visit() {
    DestroySceneObjects();
    scene.reset();
    root.StateManager().SetIsFirstEntranceInMeta(false);
    harness.Engine().Scenes().LoadScene("MainWorld");
    ASSERT_TRUE(harness.RunUntil([&] { return !harness.Engine().Scenes().IsLoading(); }, 60));
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<meta::MetaSceneInstaller>();
    scene->Start();
    harness.RunFrames(5);
  }

  std::unique_ptr<di::Context> scene;
};

TEST_F(MapLayoutTest, NoMapObjectOrCharacterLiesUnderTheHudOrOffTheScreenInAnyViewTheMapOpensOn) {
  RegisterPlaceholderScenes();
  const meta::MapObjectLayouts layouts = meta::MapObjectLayouts::Load();
  const char* const hud[] = {"MapHud/PlayButton", "MapHud/TaskListButton", "MapHud/TaskListButton/DayBar",
                             "MapHud/StarBar", "MapHud/CoinBar", "MapHud/LifeBar"};
  const std::array<std::pair<int, int>, 2> shapes{{{720, 1280}, {1080, 2400}}};
  for (const auto& [width, height] : shapes) {
    engine::Screen::SetSize(width, height);
    Visit();
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    for (const char* path : hud) {
      engine::GameObject* object = engine::Engine::Current().Find(path, true);
      ASSERT_NE(object, nullptr) << path;
      buttons.emplace_back(path, object->GetComponent<gui::RectTransform>()->GetScreenRect());
    }
    auto& characters = scene->Container().Resolve<meta::CharactersManager>();
    ASSERT_NE(characters.spawnPointContainer, nullptr);
    const meta::SpawnPointContainer& spawns = *characters.spawnPointContainer;
    // A figure's drawn square, as the characters' template makes it.
    engine::Vector2 figure{1.2f, 1.2f};
    if (engine::GameObject* model = engine::Engine::Current().Find("CharactersContainer/Morvessa/Model", true))
      figure = model->GetComponent<engine::SpriteRenderer>()->size;

    // Every view the map opens on: each spawn point's and each map's default one.
    struct View {
      std::string name;
      int map = 0;
      engine::Vector2 position;
      float zoom = 0.0f;
    };
    std::vector<View> views;
    const std::vector<meta::SpawnPointModel>& points = spawns.GetDefaultSpawnPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
      views.push_back({"spawn point " + std::to_string(i), points[i].mapIndex, points[i].cameraPosition, points[i].cameraZoom});
    for (const meta::MapDefaultCameraPosition& p : spawns.defaultCameraPositions)
      views.push_back({"map " + std::to_string(p.mapIndex) + "'s default view", p.mapIndex, p.cameraPosition, spawns.defaultCameraZoom});
    ASSERT_GE(views.size(), 2u);

    for (const View& view : views) {
      characters.SetupCamera(view.position, view.zoom);
      harness.RunFor(3.0f);  // the camera's move and zoom end
      const engine::Camera& camera = *engine::Camera::Main();
      const meta::MapLayout* map = layouts.Find(view.map);
      ASSERT_NE(map, nullptr) << view.name;
      // What stands on the map: its objects (in either look) and every character its spawn points place.
      std::vector<std::pair<std::string, engine::Rect>> things;
      for (const meta::MapObjectLayout& object : map->objects)
        if (!object.beforeSprite.empty() || !object.afterSprite.empty())
          things.emplace_back(object.name, OnScreen(camera, object.position, object.size));
      for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].mapIndex == view.map)
          for (const meta::CharacterSpawnData& at : points[i].charactersToSpawn)
            things.emplace_back("a character of spawn point " + std::to_string(i), OnScreen(camera, at.position, figure));
      const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
      for (const auto& [name, rect] : things) {
        const std::string where = shape + ", " + view.name + ": " + name + " " + Describe(rect);
        if (!Overlap(rect, screen)) continue;
        EXPECT_TRUE(rect.x >= 0.0f && rect.y >= 0.0f && rect.x + rect.width <= width && rect.y + rect.height <= height)
            << where << " is cut off by the screen's edge";
        for (const auto& [button, area] : buttons)
          EXPECT_FALSE(Overlap(rect, area)) << where << " lies under " << button << " " << Describe(area);
      }
    }
  }
}

}  // namespace
}  // namespace tilvane::driver
