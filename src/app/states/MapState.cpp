/*
 * Uses up the manager's first-loading flag on the first entry, so each later one creates the
 * loading screen for MainWorld unless the flag is set again.
 */
#include "app/states/MapState.h"

#include "platform/di/Injector.h"

#include "app/audio/MetaSfxManager.h"
#include "app/services/ProjectData.h"
#include "app/states/GameStateManager.h"

namespace tilvane::app {

void MapState::Inject(di::Injector& in) { in(_gameStateManager)(_sceneLoadingFactory)(_metaSFXManager)(_projectData); }

void MapState::Initialize() {
  if (_gameStateManager->IsFirstLoading()) {
    _gameStateManager->SetIsFirstLoading(false);
    return;
  }
  _sceneLoadingFactory->Create(GameScene::MainWorld);
}

void MapState::Dispose() {
  // Sounds stop first, so whoever hears the announcement finds them already stopped.
  _metaSFXManager->StopAll();
  _projectData->InvokeOnMapStateDisposed();
}

}  // namespace tilvane::app
