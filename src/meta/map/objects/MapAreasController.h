// Places the locks of the areas still locked on the map shown, and queues the completed-area popup as
// areas are completed. It sits on a map's ground; locks exist only for the areas locked when it is made.
#pragma once
#include <cstdint>

#include "meta/map/objects/MapAreaLockController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct MapAreasConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class IMapAreaEvents;
class IMapAreasHost;

class MapAreasController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Where the locks go; this object's transform when left empty.
  engine::Transform* locksContainer = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();

  const app::MapAreasConfig* _mapAreasConfig = nullptr;
  IMapAreaEvents* _mapAreaManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IMapAreasHost* _host = nullptr;
  MapAreaLockController::Factory* _lockControllerFactory = nullptr;
  std::uint64_t _completedListener = 0;
};

}  // namespace tilvane::meta
