// The state of the fashion game: loads its scene; the fixed time step stays as it is.
#pragma once
#include "app/services/IStateEntity.h"
#include "app/states/SceneLoadingController.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class FashionGameState : public IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  SceneLoadingController::Factory* _sceneLoadingFactory = nullptr;
};

}  // namespace tilvane::app
