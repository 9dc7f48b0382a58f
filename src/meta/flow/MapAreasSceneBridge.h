// What the map's area views ask of the map scene: the map shown, and the completed-area popup queued next.
#pragma once
#include "meta/map/objects/MapAreaEvents.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MapManager;
class PopupManager;

class MapAreasSceneBridge final : public IMapAreasHost {
 public:
  using Interfaces = di::Interfaces<IMapAreasHost>;
  void Inject(di::Injector& in);

  bool DoesCurrentMapMatch(int mapIndex) const override;
  void ShowMapAreaCompletedPopupNext() override;

 private:
  MapManager* _mapManager = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
