// The state of a match-3 level: loads the level scene and steps at 0.5 s; leaving steps at 10 s again.
#pragma once
#include "app/services/IStateEntity.h"
#include "app/states/SceneLoadingController.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class CoreGameState : public IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  SceneLoadingController::Factory* _sceneLoadingFactory = nullptr;
};

}  // namespace tilvane::app
