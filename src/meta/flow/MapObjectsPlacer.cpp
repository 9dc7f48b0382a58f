#include "meta/flow/MapObjectsPlacer.h"

#include <map>

#include "app/config/ConfigLoadError.h"
#include "app/config/MapObjectsContainer.h"
#include "app/services/LogHelper.h"
#include "meta/map/objects/ClickAndHoldIndicatorController.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/Injector.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::meta {

namespace {

constexpr int kStoryMap = 0;
constexpr const char* kSparkle = "Map/Sparkle";

void Register(const std::string& path, engine::Resources::Builder builder) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

engine::SpriteRenderer& Sprite(engine::GameObject& go, const std::string& sprite, const MapObjectLayout& layout) {
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = layout.size;
  renderer.sortingOrder = layout.sortingOrder;
  return renderer;
}

}  // namespace

void MapObjectsPlacer::Inject(di::Injector& in) {
  in.Optional(_maps);
  _container = &in.Container();
}

void MapObjectsPlacer::Initialize() {
  if (!_maps) return;
  try {
    const MapObjectLayouts layouts = MapObjectLayouts::Load();
    if (const MapLayout* layout = layouts.Find(kStoryMap)) Place(*_container, *_maps, *layout);
  } catch (const app::ConfigLoadError& e) {
    app::LogHelper::WriteError(std::string("[Map objects]: the map's objects are not placed: ") + e.what());
  }
}

void MapObjectsPlacer::RegisterLooks(const std::string& objectName, int mapIndex, const MapObjectLayout& layout) {
  const std::string folder = "Prefabs\\MetaGame\\Maps\\Map" + std::to_string(mapIndex) + "\\" + objectName + "_";
  if (!layout.beforeSprite.empty())
    Register(folder + "Before", [layout](engine::GameObject& root) { Sprite(root, layout.beforeSprite, layout); });
  if (!layout.afterSprite.empty()) {
    Register(folder + "After", [layout](engine::GameObject& root) {
      Sprite(root, layout.afterSprite, layout);
      root.AddComponent<ObjectVariationController>().variationIcon = layout.afterSprite;
    });
    for (std::size_t i = 0; i < layout.variationColors.size() && i < 3; ++i)
      Register(folder + "Variation_" + std::to_string(i + 1), [layout, i](engine::GameObject& root) {
        Sprite(root, layout.afterSprite, layout).color = engine::Color::FromHex(layout.variationColors[i].c_str());
        root.AddComponent<ObjectVariationController>().variationIcon = layout.afterSprite;
      });
  }
  Register(folder + "Transition", [layout](engine::GameObject& root) {
    for (const char* name : {"State1", "State2", "State3", "Appear", "Disappear"}) {
      engine::GameObject& child = engine::GameObject::Create(name, &root.transform());
      MapObjectLayout effect = layout;
      effect.sortingOrder = layout.sortingOrder + 1;
      Sprite(child, kSparkle, effect);
      child.SetActive(false);
    }
  });
}

void MapObjectsPlacer::Place(di::DiContainer& container, const app::MapObjectsContainer& maps, const MapLayout& layout) {
  const app::MapCohort* cohort = maps.GetDefaultCohort();
  if (!cohort) return;
  const app::MapConfig* map = nullptr;
  for (const app::MapConfig& candidate : cohort->maps)
    if (candidate.index == layout.index) map = &candidate;
  if (!map) return;

  engine::GameObject& root = engine::GameObject::Create("Map" + std::to_string(layout.index));
  if (!layout.groundSprite.empty()) {
    auto& ground = engine::GameObject::Create("Ground", &root.transform()).AddComponent<engine::SpriteRenderer>();
    ground.sprite = layout.groundSprite;
    ground.size = layout.groundSize;
    ground.sortingOrder = -100;
  }
  auto& indicator =
      engine::GameObject::Create("ClickAndHoldIndicator", &root.transform()).AddComponent<ClickAndHoldIndicatorController>();

  std::map<std::string, ObjectFacade*> placed;
  std::vector<std::pair<ObjectFacade*, std::string>> parents;
  for (const app::MapObjectData& object : map->objects) {
    const MapObjectLayout* look = nullptr;
    for (const MapObjectLayout& candidate : layout.objects)
      if (candidate.name == object.name) look = &candidate;
    if (!look) {
      app::LogHelper::WriteError("[Map objects]: " + object.name + " has no place on map " +
                                 std::to_string(layout.index) + "; it is not shown");
      continue;
    }
    RegisterLooks(object.name, object.mapIndex, *look);
    engine::GameObject& go = engine::GameObject::Create(object.name, &root.transform());
    go.transform().SetLocalPosition({look->position.x, look->position.y, 0});
    auto& facade = go.AddComponent<ObjectFacade>();
    auto& controller = go.AddComponent<ObjectController>();
    auto& extras = go.AddComponent<ObjectExtraVariationController>();
    auto& transformation = go.AddComponent<ObjectTransformationController>();
    facade.transformationType = object.transformationType;
    facade.objectType = look->objectType;
    facade.mapIndex = object.mapIndex;
    facade.objectController = &controller;
    facade.extraVariationController = &extras;
    facade.transformationController = &transformation;
    controller.facade = extras.facade = transformation.facade = &facade;
    transformation.transitionEffect = true;
    transformation.transitionDuration = 1.5f;
    transformation.fadeInDuration = 0.6f;
    transformation.fadeOutDuration = 0.6f;
    transformation.moveDuration = 0.6f;
    engine::GameObject& colliders = engine::GameObject::Create("Colliders", &go.transform());
    colliders.AddComponent<engine::BoxCollider2D>().size = look->size;
    // Presses reach the object that was hit: the hold is watched where the colliders are.
    auto& interaction = colliders.AddComponent<ObjectInteractionController>();
    interaction.facade = &facade;
    interaction.indicator = &indicator;
    colliders.SetActive(false);
    facade.colliders = colliders;
    placed[object.name] = &facade;
    if (!object.variationalParentObjectName.empty()) parents.emplace_back(&facade, object.variationalParentObjectName);
  }
  for (auto& [child, parentName] : parents) {
    auto it = placed.find(parentName);
    if (it == placed.end()) continue;
    child->variationParentObject = it->second;
    it->second->variationChildObjects.push_back(child);
  }
  di::detail::InjectTree(container, root, nullptr);
}

}  // namespace tilvane::meta
