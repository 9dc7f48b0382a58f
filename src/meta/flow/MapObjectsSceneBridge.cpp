/*
 * Answers the map objects' and the camera's questions from the scene's services, and passes their
 * requests on to the popup queue or the popup factory. Each service is an optional injection and
 * is tested before use, so a query without its service answers false and a request for a queued
 * popup does nothing. Create has a fallback of its own, because the renovation behind it continues
 * from the close callback.
 */
#include "meta/flow/MapObjectsSceneBridge.h"

#include "app/services/IGameStateManager.h"
#include "meta/flow/MapPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/ObjectVariationPopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/maps/MapManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void MapObjectsSceneBridge::Inject(di::Injector& in) {
  in.Optional(_gameStateManager).Optional(_metaGameStateManager).Optional(_popupManager).Optional(_metaSceneData)
      .Optional(_popupFactory).Optional(_mapManager);
}

bool MapObjectsSceneBridge::IsInMapState() const {
  return _gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::Map;
}

bool MapObjectsSceneBridge::IsInDefaultMapState() const {
  return _metaGameStateManager && _metaGameStateManager->CurrentState() == MetaSceneState::Default;
}

bool MapObjectsSceneBridge::IsInTaskState() const {
  return _metaGameStateManager && _metaGameStateManager->CurrentState() == MetaSceneState::Task;
}

void MapObjectsSceneBridge::ShowObjectVariationPopup() {
  if (_popupManager) _popupManager->ShowPopup<ObjectVariationPopupHandler>();
}

bool MapObjectsSceneBridge::IsMapButtonUnlocked() const { return _mapManager && _mapManager->IsMapButtonUnlocked(); }

void MapObjectsSceneBridge::ShowMapsPopup() {
  if (_popupManager) _popupManager->ShowPopup<MapPopupHandler>();
}

// The mode flag is set before the factory runs, so it already holds while the popup is being made,
// and the shown event fires only once Create of the factory has returned.
void MapObjectsSceneBridge::Create(VariationPopupData data) {
  if (_metaSceneData) _metaSceneData->ShouldGoToVariationIndexMode = true;
  if (_popupFactory) {
    _popupFactory->Create(std::move(data));
    // The first-level tutorial points at the looks of the task's first variations popup.
    if (_metaSceneData) _metaSceneData->FireOnObjectVariationPopupShown();
    // The data was handed over with std::move, so going on to the fallback would read a moved-from
    // callback.
    return;
  }
  // Without the popup the first variation stands, and the renovation still ends.
  if (data.OnCloseCallback) data.OnCloseCallback({});
}

}  // namespace tilvane::meta
