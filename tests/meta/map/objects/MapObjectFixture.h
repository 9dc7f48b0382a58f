// Map objects on a test engine over saved player data: look templates registered under the map's folder,
// each a sprite (variations carry their variation marker), and one object built with its components.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/MapData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "storage/MetaGameData.h"
#include "storage/TasksData.h"
#include "support/Harness.h"

namespace tilvane::meta::testing {

class MapObjectTest : public level::testing::PlayerDataTest {
 protected:
  // The looks of `name` on map `mapIndex`: Before, After, three variations, Transition (with one "State"
  // child per variation) and the extra look "Velvet".
  static void RegisterLooks(const std::string& name, int mapIndex) {
    const std::string folder = "Prefabs\\MetaGame\\Maps\\Map" + std::to_string(mapIndex) + "\\" + name;
    auto sprite = [](engine::GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); };
    engine::Resources::RegisterTemplate(folder + "_Before", sprite);
    engine::Resources::RegisterTemplate(folder + "_After", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>();
      root.AddComponent<ObjectVariationController>().variationIcon = "after_icon";
    });
    for (int i = 1; i <= 3; ++i)
      engine::Resources::RegisterTemplate(folder + "_Variation_" + std::to_string(i), [i](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<ObjectVariationController>().variationIcon = "icon_" + std::to_string(i);
      });
    engine::Resources::RegisterTemplate(folder + "_Transition", [](engine::GameObject& root) {
      for (int i = 1; i <= 3; ++i) {
        engine::GameObject& state = engine::GameObject::Create("State" + std::to_string(i), &root.transform());
        state.SetActive(false);
      }
    });
    engine::Resources::RegisterTemplate(folder + "_ExtraVariation_Velvet", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>();
      auto& extra = root.AddComponent<ExtraVariationController>();
      extra.extraVariationId = "Velvet";
      extra.variationIcon = "velvet_icon";
    });
  }

  // An object that starts in the next frame (its look follows from the saved progress then).
  ObjectFacade& MakeObject(const std::string& sceneName, app::TransformationType type, int mapIndex = 0,
                           ObjectType objectType = ObjectType::Default) {
    engine::GameObject& go = engine::GameObject::Create(sceneName);
    auto& facade = go.AddComponent<ObjectFacade>();
    facade.mapData = &mapData;
    facade.transformationType = type;
    facade.objectType = objectType;
    facade.mapIndex = mapIndex;
    facade.colliders = engine::GameObject::Create("Colliders", &go.transform());
    facade.colliders->SetActive(false);
    auto& controller = go.AddComponent<ObjectController>();
    controller.facade = &facade;
    controller.taskData = &taskData;
    controller.playerPrefsManager = prefs.get();
    controller.mapData = &mapData;
    auto& extras = go.AddComponent<ObjectExtraVariationController>();
    extras.facade = &facade;
    extras.mapObjectsManager = &mapObjects;
    extras.mapData = &mapData;
    auto& transformation = go.AddComponent<ObjectTransformationController>();
    transformation.facade = &facade;
    transformation.coroutineHandler = coroutines;
    facade.objectController = &controller;
    facade.extraVariationController = &extras;
    facade.transformationController = &transformation;
    return facade;
  }

  // The name of the template a shown look was made from, or "" when there is none.
  static std::string Shown(const ObjectFacade::GameObjectRef& look) {
    if (!look || !look->ActiveSelf()) return {};
    return look->Name();
  }

  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  app::MapData mapData;
  TaskData taskData;
  MapObjectsManager mapObjects{prefs->MetaGameData};
};

}  // namespace tilvane::meta::testing
