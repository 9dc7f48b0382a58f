// The map root: while enabled it is the map manager's place for grounds (and shows the current map when it
// registers); it makes a ground from its template under itself and hands back the ground's controller.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}

namespace tilvane::meta {

class GroundObjectController;
class MapManager;

class MapController final : public engine::Component, public di::IInjectable {
 public:
  // Makes the ground template at the given path, injected from the scene's container.
  class GroundFactory : public di::PlaceholderFactory<GroundObjectController*, std::string> {};

  void Inject(di::Injector& in) override;

  app::MapData* mapData = nullptr;
  MapManager* mapManager = nullptr;
  GroundFactory* groundFactory = nullptr;  // plain instantiation when unset

  // `onCreated` receives the ground's controller, or null when the template has none.
  void InstantiateGround(const std::string& groundPath, const std::function<void(GroundObjectController*)>& onCreated);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t _allObjectsLoaded = 0;
};

}  // namespace tilvane::meta
