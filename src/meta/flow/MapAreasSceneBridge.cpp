/*
 * Passes the area views' two requests on to the map and popup managers, either of which may be
 * unbound.
 */
#include "meta/flow/MapAreasSceneBridge.h"

#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/maps/MapManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void MapAreasSceneBridge::Inject(di::Injector& in) { in.Optional(_mapManager).Optional(_popupManager); }

bool MapAreasSceneBridge::DoesCurrentMapMatch(int mapIndex) const {
  // Without a map manager map 0 counts as the one shown, so index 0 matches and index 1 does not.
  return _mapManager ? _mapManager->DoesCurrentMapMatch(mapIndex) : mapIndex == 0;
}

void MapAreasSceneBridge::ShowMapAreaCompletedPopupNext() {
  if (_popupManager) _popupManager->ShowPopupNext<MapAreaCompletedPopupHandler>();
}

}  // namespace tilvane::meta
