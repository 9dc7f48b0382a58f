// The state of the mini-game: loads its scene and steps at the mini-game's 0.025 s; leaving steps at 10 s.
#pragma once
#include "app/services/IStateEntity.h"
#include "app/states/SceneLoadingController.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class MiniGameState : public IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  SceneLoadingController::Factory* _sceneLoadingFactory = nullptr;
};

}  // namespace tilvane::app
