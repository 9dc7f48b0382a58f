/*
 * Ties the map root's enabled time to its registration with the map manager and builds grounds as
 * children of its own transform. Enabling runs in a loop through the manager: ShowCurrentMap comes
 * back to InstantiateGround on this same object. The injected parts are optional, and each is
 * tested before use.
 */
#include "meta/map/maps/MapController.h"

#include "app/services/MapData.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/objects/GroundObjectController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

void MapController::Inject(di::Injector& in) { in.Optional(mapData).Optional(mapManager).Optional(groundFactory); }

void MapController::OnEnable() {
  if (mapData) {
    _allObjectsLoaded = mapData->OnAllObjectsLoaded.Add([data = mapData] {
      // Nothing sets a preload placeholder yet; drop it should one appear.
      if (data->PreloadObject) engine::Destroy(*data->PreloadObject);
      data->PreloadObject = nullptr;
    });
  }
  if (mapManager) {
    // Registration comes first, since CreateGround makes nothing while no map root is set.
    mapManager->SetMapController(this);
    mapManager->ShowCurrentMap();
  }
}

void MapController::OnDisable() {
  if (mapManager) mapManager->SetMapController(nullptr);
  // An id of 0 stands for no subscription.
  if (mapData && _allObjectsLoaded) mapData->OnAllObjectsLoaded.Remove(_allObjectsLoaded);
  _allObjectsLoaded = 0;
}

void MapController::InstantiateGround(const std::string& groundPath,
                                      const std::function<void(GroundObjectController*)>& onCreated) {
  GroundObjectController* ground = nullptr;
  if (groundFactory) {
    ground = groundFactory->Create(groundPath);
    if (ground) ground->transform().SetParent(&transform(), false);
  } else {
    engine::GameObject& made = engine::Resources::Instantiate(groundPath, &transform());
    ground = made.GetComponent<GroundObjectController>();
  }
  // Runs before this method returns, so MapManager::ShowMap has the new ground recorded when it
  // ends.
  if (onCreated) onCreated(ground);
}

}  // namespace tilvane::meta
