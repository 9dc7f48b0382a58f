/*
 * Asks the factory for the loading screen on entry and has nothing to undo on leaving.
 */
#include "app/states/FashionGameState.h"

#include "platform/di/Injector.h"

namespace tilvane::app {

void FashionGameState::Inject(di::Injector& in) { in(_sceneLoadingFactory); }

void FashionGameState::Initialize() { _sceneLoadingFactory->Create(GameScene::FashionGame); }

void FashionGameState::Dispose() {}

}  // namespace tilvane::app
