/*
 * Pairs the mini-game's fixed time step with the state's lifetime: true on entry, false on
 * leaving, through MiniGameManager's static switch.
 */
#include "app/states/MiniGameState.h"

#include "platform/di/Injector.h"

#include "level_scene/MiniGameManager.h"

namespace tilvane::app {

void MiniGameState::Inject(di::Injector& in) { in(_sceneLoadingFactory); }

void MiniGameState::Initialize() {
  _sceneLoadingFactory->Create(GameScene::MiniGame);
  level::MiniGameManager::SetFixedDeltaTime(true);
}

void MiniGameState::Dispose() { level::MiniGameManager::SetFixedDeltaTime(false); }

}  // namespace tilvane::app
