// The map: entered first without loading (the start-up screen has loaded it), later through the
// scene-loading screen; leaving it stops the map's sound effects and announces it.
#pragma once
#include "app/services/IStateEntity.h"
#include "app/states/SceneLoadingController.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class GameStateManager;
class MetaSfxManager;
class ProjectData;

class MapState : public IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  GameStateManager* _gameStateManager = nullptr;
  SceneLoadingController::Factory* _sceneLoadingFactory = nullptr;
  MetaSfxManager* _metaSFXManager = nullptr;
  ProjectData* _projectData = nullptr;
};

}  // namespace tilvane::app
