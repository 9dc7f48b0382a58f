// What the map objects and the map camera ask of the map scene: whether the map is idle or plays a task,
// and the variations popup, opened by a hold through the popup queue or made at once by a task's
// renovation (the scene then chooses variations).
#pragma once
#include "meta/map/camera/ICameraStateHost.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "platform/di/Interfaces.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/map/objects/ObjectTransformationController.h"

namespace tilvane::app {
class GameStateManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager;

class MapObjectsSceneBridge final : public IMapObjectInteractionHost,
                                    public IObjectVariationPopupFactory,
                                    public ICameraStateHost {
 public:
  using Interfaces = di::Interfaces<IMapObjectInteractionHost, IObjectVariationPopupFactory, ICameraStateHost>;
  void Inject(di::Injector& in);

  bool IsInMapState() const override;
  bool IsInDefaultMapState() const override;
  void ShowObjectVariationPopup() override;
  void Create(VariationPopupData data) override;
  bool IsInMapGameState() const override { return IsInMapState(); }
  bool IsInTaskState() const override;

 private:
  app::GameStateManager* _gameStateManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  ObjectVariationsPopupController::Factory* _popupFactory = nullptr;
};

}  // namespace tilvane::meta
