// Places map 0's renovatable objects when the map scene starts: its ground, and for each object of the
// player's map cohort its looks (registered as templates under the map's folder from the authored layout)
// and the object itself with its components, given what the map scene binds. Each object then shows the
// look its saved progress gives at its first frame.
#pragma once
#include <string>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct MapObjectsContainer;
}
namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct MapLayout;
struct MapObjectLayout;

class MapObjectsPlacer final : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  // Registers the looks of one object, once per run.
  static void RegisterLooks(const std::string& objectName, int mapIndex, const MapObjectLayout& layout);
  static void Place(di::DiContainer& container, const app::MapObjectsContainer& maps, const MapLayout& layout);

 private:
  const app::MapObjectsContainer* _maps = nullptr;
  di::DiContainer* _container = nullptr;
};

}  // namespace tilvane::meta
