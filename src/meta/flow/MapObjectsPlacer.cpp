/*
 * Builds the map's object trees from the map config and the layouts. Initialize registers a
 * template for each map's ground and then creates the "Map" root with its MapController. The
 * template builders run later, when a ground or look is created, so they hold copies of all the
 * data they need. BuildGround sets up one ground: its art, camera boundary, taxi and objects,
 * where each object's components are tied together through its ObjectFacade. A map without a
 * ground stops the whole setup, while an object without a place is logged and left out.
 */
#include "meta/flow/MapObjectsPlacer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/config/ConfigLoadError.h"
#include "app/config/DecorativeItemsConfig.h"
#include "app/config/MapObjectsContainer.h"
#include "app/services/LogHelper.h"
#include "app/services/InputHandler.h"
#include "meta/map/camera/TaxiController.h"
#include "meta/map/maps/MapController.h"
#include "meta/map/objects/ClickAndHoldIndicatorController.h"
#include "meta/map/objects/GroundObjectController.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/MapAreasController.h"
#include "meta/map/objects/MapObjectLayouts.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/Injector.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::meta {

namespace {

constexpr std::string_view MapObjectsFile = "config/app/MapObjectsContainer.json";
constexpr const char* kSparkle = "Map/Sparkle";

// The first registration of a path wins, so building the same ground again leaves its look
// templates as they are.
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

// A look's art: its sprite, drawn with the map objects' material, which can fill toward white.
engine::SpriteRenderer& Look(engine::GameObject& go, const std::string& sprite, const MapObjectLayout& layout) {
  // A preview blinks a sprite through the MaterialProperties on the sprite's own object, so both
  // are added to the same one. The fill starts at 0, which is also where a blink ends.
  go.AddComponent<ui::GameActions::MaterialProperties>().SetFloat(ui::GameActions::MaterialProperties::kFillPhase, 0.0f);
  return Sprite(go, sprite, layout);
}

}  // namespace

void MapObjectsPlacer::Inject(di::Injector& in) {
  in.Optional(_maps).Optional(_decorations);
  // Kept because Initialize adds the MapController itself and has to inject it by hand.
  _container = &in.Container();
}

void MapObjectsPlacer::Initialize() {
  if (!_maps) return;
  // Any config error ends the setup before the root is made, so no map appears. Grounds registered
  // before the error stay registered.
  try {
    RegisterGrounds(*_maps, MapObjectLayouts::Load(), _decorations);
  } catch (const app::ConfigLoadError& e) {
    app::LogHelper::WriteError(std::string("[Map objects]: the maps' grounds are not made: ") + e.what());
    return;
  }
  // The map root shows the saved map's ground as soon as it is enabled, injected.
  engine::GameObject& root = engine::GameObject::Create("Map");
  // The component is added while the root is inactive, so it is not enabled before Inject has
  // given it its services.
  root.SetActive(false);
  auto& controller = root.AddComponent<MapController>();
  _container->Inject(controller);
  _mapRoot = engine::Ref<engine::GameObject>(&root);
  root.SetActive(true);
}

void MapObjectsPlacer::Dispose() {
  // The root may already be gone, which the handle shows as null; after the Reset a second Dispose
  // does nothing.
  if (engine::GameObject* root = _mapRoot.Get()) engine::Engine::Current().DestroyImmediate(*root);
  _mapRoot.Reset();
}

void MapObjectsPlacer::RegisterGrounds(const app::MapObjectsContainer& maps, const MapObjectLayouts& layouts,
                                       const app::DecorativeItemsConfig* decorations) {
  // Without a decorations config the list is empty, and the grounds are built without decorated
  // looks.
  const std::vector<app::DecorativeItemsPack> packs = decorations ? decorations->packs : std::vector<app::DecorativeItemsPack>();
  for (std::size_t c = 0; c < maps.mapCohorts.size(); ++c) {
    const app::MapCohort& cohort = maps.mapCohorts[c];
    for (std::size_t m = 0; m < cohort.maps.size(); ++m) {
      const app::MapConfig& map = cohort.maps[m];
      // Names the faulty entry in the errors below, for example "mapCohorts[1].maps[0]" for the
      // first map of the second cohort.
      const std::string field = "mapCohorts[" + std::to_string(c) + "].maps[" + std::to_string(m) + "]";
      if (map.groundPath.empty()) {
        throw app::ConfigLoadError(std::string(MapObjectsFile), field + ".groundPath", "names no ground template");
      }
      const MapLayout* layout = layouts.Find(map.index);
      if (!layout) {
        throw app::ConfigLoadError(std::string(MapObjectLayouts::Path), "maps",
                                   "has no ground for map " + std::to_string(map.index) + " (" + field + ")");
      }
      // Comes after the two checks, so a bad entry is reported even if its template exists. When
      // two cohorts name the same ground path, the first one's map config is used.
      if (engine::Resources::HasTemplate(map.groundPath)) continue;
      engine::Resources::RegisterTemplate(
          map.groundPath, [map, ground = *layout, packs](engine::GameObject& root) { BuildGround(root, map, ground, packs); },
          "Ground" + std::to_string(map.index));
    }
  }
}

// Registers the templates of one object's looks under a common prefix: an object "Fence" on map 2
// gets paths that start with "Prefabs\MetaGame\Maps\Map2\Fence_". Each lambda copies the layout,
// since the reference need not outlive this call.
void MapObjectsPlacer::RegisterLooks(const std::string& objectName, int mapIndex, const MapObjectLayout& layout) {
  const std::string folder = "Prefabs\\MetaGame\\Maps\\Map" + std::to_string(mapIndex) + "\\" + objectName + "_";
  if (!layout.beforeSprite.empty())
    Register(folder + "Before", [layout](engine::GameObject& root) { Look(root, layout.beforeSprite, layout); });
  // Without an after sprite there are no variations either, as they are the same sprite in other
  // colors.
  if (!layout.afterSprite.empty()) {
    Register(folder + "After", [layout](engine::GameObject& root) {
      Look(root, layout.afterSprite, layout);
      root.AddComponent<ObjectVariationController>().variationIcon = layout.afterSprite;
    });
    // Indexes start at 0 but the names at 1, and at most three are made: five colors give
    // Variation_1 to Variation_3.
    for (std::size_t i = 0; i < layout.variationColors.size() && i < 3; ++i)
      Register(folder + "Variation_" + std::to_string(i + 1), [layout, i](engine::GameObject& root) {
        Look(root, layout.afterSprite, layout).color = engine::Color::FromHex(layout.variationColors[i].c_str());
        root.AddComponent<ObjectVariationController>().variationIcon = layout.afterSprite;
      });
  }
  // Registered for each object, whichever sprites it has. Its five children start hidden and are
  // drawn one step above the look, so a look at order 10 gets its sparkles at 11.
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

// One shared task number is enough: a pack with tasks 4 and 7 decorates an object related to 7 and
// 9. An object without related tasks is never decorated.
bool MapObjectsPlacer::Decorates(const app::DecorativeItemsPack& pack, const app::MapObjectData& object) {
  for (const auto& related : object.relatedTaskNumbers)
    if (std::find(pack.taskNumbers.begin(), pack.taskNumbers.end(), related.taskNumber) != pack.taskNumbers.end())
      return true;
  return false;
}

void MapObjectsPlacer::RegisterDecoratedLook(const std::string& objectName, int mapIndex,
                                             const app::DecorativeItemsPack& pack, const MapObjectLayout& layout) {
  Register(MapObjectHelper::GetExtraVariationObjectResourcesPath(objectName, mapIndex, pack.name),
           [layout, pack](engine::GameObject& root) {
             Look(root, layout.afterSprite, layout);
             // The pack's picture sits on the object's upper corner, above its look.
             engine::GameObject& ornament = engine::GameObject::Create("Ornament", &root.transform());
             MapObjectLayout small = layout;
             // The shorter side sets the size, so the ornament stays square on long objects. A
             // look of 4 by 2 gets an ornament of 0.9 by 0.9, placed at (1.2, 0.6).
             const float side = std::min(layout.size.x, layout.size.y) * 0.45f;
             small.size = {side, side};
             small.sortingOrder = layout.sortingOrder + 1;
             ornament.transform().SetLocalPosition({layout.size.x * 0.3f, layout.size.y * 0.3f, 0});
             Sprite(ornament, pack.cardImage, small);
             auto& variation = root.AddComponent<ExtraVariationController>();
             variation.variationIcon = pack.cardImage;
             // The pack's name ties three things together: this id, the template's path and the
             // entry BuildGround adds to the object's extraVariationProperties. They have to stay
             // equal.
             variation.extraVariationId = pack.name;
           });
}

void MapObjectsPlacer::BuildTaxi(engine::GameObject& root, const TaxiLayout& layout) {
  engine::GameObject& taxiObject = engine::GameObject::Create("Taxi", &root.transform());
  taxiObject.transform().SetLocalPosition({layout.position.x, layout.position.y, 0});
  auto& taxi = taxiObject.AddComponent<TaxiController>();
  // Each edition's drive waits hidden until the taxi is called.
  for (auto [slot, skeleton, name] : {std::tuple{&taxi.foreignSkeletonAnimation, &layout.foreignSkeleton, "Foreign"},
                                      std::tuple{&taxi.domesticSkeletonAnimation, &layout.domesticSkeleton, "Domestic"}}) {
    // An edition without a skeleton gets no child, and its slot in the TaxiController is not set
    // here.
    if (skeleton->empty()) continue;
    engine::GameObject& drive = engine::GameObject::Create(name, &taxiObject.transform());
    auto& animation = drive.AddComponent<anim::SkeletonAnimation>();
    animation.skeletonDataName = *skeleton;
    animation.sortingOrder = layout.sortingOrder;
    *slot = &animation;
    drive.SetActive(false);
  }
}

// Works in two passes: the first creates the objects, the second links children to their variation
// parents, because a parent may be listed after its child.
void MapObjectsPlacer::BuildGround(engine::GameObject& root, const app::MapConfig& mapConfig, const MapLayout& layout,
                                   const std::vector<app::DecorativeItemsPack>& decorations) {
  const app::MapConfig* map = &mapConfig;
  auto& controller = root.AddComponent<GroundObjectController>();
  // The ground's art takes the drags that pan the camera and bounds it; drawn below every object, so a
  // press on an object reaches the object.
  engine::GameObject& groundObject = engine::GameObject::Create("Ground", &root.transform());
  auto& ground = groundObject.AddComponent<engine::SpriteRenderer>();
  ground.sprite = layout.groundSprite;
  ground.size = layout.groundSize;
  // Objects need a sorting order above -100 to stay in front of the ground.
  ground.sortingOrder = -100;
  // One collider serves both purposes, and its area comes from the camera boundary, not from the
  // size of the ground's art.
  auto& boundary = groundObject.AddComponent<engine::BoxCollider2D>();
  boundary.offset = layout.cameraMovementBoundary.center;
  boundary.size = layout.cameraMovementBoundary.size;
  groundObject.AddComponent<app::InputHandler>();
  controller.cameraMovementBoundary = &boundary;
  // Made once, before the loop, because all objects of this ground share it.
  auto& indicator =
      engine::GameObject::Create("ClickAndHoldIndicator", &root.transform()).AddComponent<ClickAndHoldIndicatorController>();
  // The locks of the areas still locked on this map.
  engine::GameObject::Create("MapAreas", &root.transform()).AddComponent<MapAreasController>();
  if (!layout.taxi.foreignSkeleton.empty() || !layout.taxi.domesticSkeleton.empty()) BuildTaxi(root, layout.taxi);

  std::map<std::string, ObjectFacade*> placed;
  std::vector<std::pair<ObjectFacade*, std::string>> parents;
  for (const app::MapObjectData& object : map->objects) {
    const MapObjectLayout* look = nullptr;
    // The search does not stop at the first match, so the last layout entry with the object's name
    // counts.
    for (const MapObjectLayout& candidate : layout.objects)
      if (candidate.name == object.name) look = &candidate;
    if (!look) {
      app::LogHelper::WriteError("[Map objects]: " + object.name + " has no place on map " +
                                 std::to_string(layout.index) + "; it is not shown");
      // The object is also missing from placed, so children that name it as their parent stay
      // without one.
      continue;
    }
    // Done before the object exists, so its components can find the templates as soon as they ask
    // for them.
    RegisterLooks(object.name, object.mapIndex, *look);
    engine::GameObject& go = engine::GameObject::Create(object.name, &root.transform());
    go.transform().SetLocalPosition({look->position.x, look->position.y, 0});
    auto& facade = go.AddComponent<ObjectFacade>();
    // The looks are shown under the object's "View", where a preview finds the sprites it blinks.
    facade.viewTransform = &engine::GameObject::Create("View", &go.transform()).transform();
    // Inside the loop this name hides the ground's controller declared above.
    auto& controller = go.AddComponent<ObjectController>();
    auto& extras = go.AddComponent<ObjectExtraVariationController>();
    auto& transformation = go.AddComponent<ObjectTransformationController>();
    facade.transformationType = object.transformationType;
    facade.objectType = look->objectType;
    facade.mapIndex = object.mapIndex;
    facade.objectController = &controller;
    facade.extraVariationController = &extras;
    facade.transformationController = &transformation;
    // The links run both ways: the facade points to its three components and each of them points
    // back to it.
    controller.facade = extras.facade = transformation.facade = &facade;
    // A decorated look is the after sprite with an ornament, so without that sprite no pack
    // applies.
    if (!look->afterSprite.empty())
      for (const app::DecorativeItemsPack& pack : decorations)
        if (!pack.name.empty() && Decorates(pack, object)) {
          RegisterDecoratedLook(object.name, object.mapIndex, pack, *look);
          extras.extraVariationProperties.push_back({pack.name, false});
          // Set only when at least one pack matches; otherwise the component keeps its own
          // default.
          extras.doesHaveExtraVariationActive = true;
        }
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
    // With its colliders off, the object takes no presses until they are switched on elsewhere.
    colliders.SetActive(false);
    facade.colliders = colliders;
    // If two objects share a name, the later one replaces the earlier, and children attach to it.
    placed[object.name] = &facade;
    if (!object.variationalParentObjectName.empty()) parents.emplace_back(&facade, object.variationalParentObjectName);
  }
  // A "Bench" listed before its parent "Fence" is linked here, once both are in placed. A parent
  // name that is not found leaves the child on the map, just without a parent.
  for (auto& [child, parentName] : parents) {
    auto it = placed.find(parentName);
    if (it == placed.end()) continue;
    child->variationParentObject = it->second;
    it->second->variationChildObjects.push_back(child);
  }
}

}  // namespace tilvane::meta
