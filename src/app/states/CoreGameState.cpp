/*
 * Swaps the fixed time step as the level is entered and left, setting 0.5 s right after asking for
 * the loading screen.
 */
#include "app/states/CoreGameState.h"

#include "platform/di/Injector.h"

#include "platform/core/Time.h"

namespace tilvane::app {

void CoreGameState::Inject(di::Injector& in) { in(_sceneLoadingFactory); }

void CoreGameState::Initialize() {
  _sceneLoadingFactory->Create(GameScene::CoreGame);
  core::Time::SetFixedDeltaTime(0.5f);
}

void CoreGameState::Dispose() { core::Time::SetFixedDeltaTime(10.0f); }

}  // namespace tilvane::app
