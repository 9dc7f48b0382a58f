// What the map objects and the map camera ask of the map scene: whether the map is idle or plays a task,
// the variations popup, opened by a hold through the popup queue or made at once by a task's renovation
// (the scene then chooses variations), and the maps popup the helicopter opens once a second map is
// unlocked (through the queue, as the maps button does).
#pragma once
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/map/camera/ICameraStateHost.h"
#include "meta/map/objects/MapObjectCompanions.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MapManager;
class MetaGameStateManager;
class MetaSceneData;
class PopupManager;

class MapObjectsSceneBridge final : public IMapObjectInteractionHost,
                                    public IObjectVariationPopupFactory,
                                    public ICameraStateHost,
                                    public IMapsPopupOpener {
 public:
  using Interfaces =
      di::Interfaces<IMapObjectInteractionHost, IObjectVariationPopupFactory, ICameraStateHost, IMapsPopupOpener>;
  void Inject(di::Injector& in);

  bool IsInMapState() const override;
  bool IsInDefaultMapState() const override;
  void ShowObjectVariationPopup() override;
  void Create(VariationPopupData data) override;
  bool IsInMapGameState() const override { return IsInMapState(); }
  bool IsInTaskState() const override;
  bool IsMapButtonUnlocked() const override;
  void ShowMapsPopup() override;

 private:
  app::IGameStateManager* _gameStateManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  MapManager* _mapManager = nullptr;
  ObjectVariationsPopupController::Factory* _popupFactory = nullptr;
};

}  // namespace tilvane::meta
