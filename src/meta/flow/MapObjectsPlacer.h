// Makes every map's ground template from the authored layouts when the map scene starts, then the map root
// that shows the saved map's ground. A ground holds its art (which takes the drags and bounds the camera)
// and, for each object of its map, the object's looks (registered as templates under the map's folder) and
// the object itself with its components; the ground's factory injects them, and each object then shows the
// look its saved progress gives at its first frame.
//
// A map without a ground path, or without a layout, is an error naming the file and field; it is logged
// and no ground is made.
#pragma once
#include <string>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
struct MapConfig;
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
  // Throws app::ConfigLoadError naming the file and field of a map without its ground.
  static void RegisterGrounds(const app::MapObjectsContainer& maps, const MapObjectLayouts& layouts);
  static void BuildGround(engine::GameObject& root, const app::MapConfig& map, const MapLayout& layout);
  static void BuildTaxi(engine::GameObject& root, const TaxiLayout& layout);

 private:
  const app::MapObjectsContainer* _maps = nullptr;
  di::DiContainer* _container = nullptr;
  engine::Ref<engine::GameObject> _mapRoot;
};

}  // namespace tilvane::meta
