/*
 * Starts loading NextScene in the background and hands the running load to the caller's action.
 */
#include "app/splash/PrimarySplashController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tilvane::app {

void PrimarySplashController::LoadNextScene(LoadingAction loadingAction) {
  if (!loadingAction) return;
  loadingAction(engine::Engine::Current().Scenes().LoadSceneAsync(NextScene));
}

}  // namespace tilvane::app
