// Makes every map's ground template from the authored layouts when the map scene starts, then the map root
// that shows the saved map's ground. A ground holds its art (which takes the drags and bounds the camera)
// and, for each object of its map, the object's looks (registered as templates under the map's folder) and
// the object itself with its components; the ground's factory injects them, and each object then shows the
// look its saved progress gives at its first frame.
//
// An object of a story task that a decoration pack names (`taskNumbers`) also gets that pack's decorated
// look (its after look with the pack's picture as an ornament), as an extra variation whose id is the pack's
// name; it shows once the pack is bought (DecorationsMapDresser).
//
// A map without a ground path, or without a layout, is an error naming the file and field; it is logged
// and no ground is made.
#pragma once
#include <string>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
struct DecorativeItemsConfig;
struct DecorativeItemsPack;
struct MapConfig;
struct MapObjectData;
struct MapObjectsContainer;
}  // namespace tilvane::app
namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct MapLayout;
struct TaxiLayout;
struct MapObjectLayouts;
struct MapObjectLayout;

class MapObjectsPlacer final : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  // The map root goes with the scene's services, which it calls as it is disabled.
  void Dispose() override;

  // Registers the looks of one object, once per run.
  static void RegisterLooks(const std::string& objectName, int mapIndex, const MapObjectLayout& layout);
  // The decorated look of one object by one pack, once per run.
  static void RegisterDecoratedLook(const std::string& objectName, int mapIndex, const app::DecorativeItemsPack& pack,
                                    const MapObjectLayout& layout);
  // Whether the pack names one of the object's tasks.
  static bool Decorates(const app::DecorativeItemsPack& pack, const app::MapObjectData& object);
  // Throws app::ConfigLoadError naming the file and field of a map without its ground.
  static void RegisterGrounds(const app::MapObjectsContainer& maps, const MapObjectLayouts& layouts,
                              const app::DecorativeItemsConfig* decorations = nullptr);
  static void BuildGround(engine::GameObject& root, const app::MapConfig& map, const MapLayout& layout,
                          const std::vector<app::DecorativeItemsPack>& decorations = {});
  static void BuildTaxi(engine::GameObject& root, const TaxiLayout& layout);

 private:
  const app::MapObjectsContainer* _maps = nullptr;
  const app::DecorativeItemsConfig* _decorations = nullptr;
  di::DiContainer* _container = nullptr;
  engine::Ref<engine::GameObject> _mapRoot;
};

}  // namespace tilvane::meta
