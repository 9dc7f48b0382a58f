/*
 * Runs the second loading stage as a coroutine: it settles the terms flag, then either opens the
 * film or waits briefly, and both ways end in LoadMainScene. The hints rotate beside it, started
 * in Start, advanced in Update and stopped in OnDisable. The task is kept in _loading, while the
 * film path leaves its last step to _coroutineHandler.
 */
#include "app/splash/SecondarySplashController.h"

#include "app/config/BuildConfigs.h"
#include "app/config/SplashHintConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/ProjectData.h"
#include "app/splash/CinematicFactory.h"
#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::app {

void SecondarySplashController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_buildConfigs)(_isolateModeManager)(_splashHintConfig)(_projectData)(_coroutineHandler)
      .Optional(_cinematicFactory);
}

void SecondarySplashController::Awake() {
  if (hintText != nullptr) hintText->gameObject().SetActive(false);
}

void SecondarySplashController::Start() {
  if (hintText != nullptr && !_isolateModeManager->IsIOSIsolateModeActive()) _hints.Start(*hintText, *_splashHintConfig);
}

// Runs on each update even when Start did not start the hints, so Tick has to accept an idle loop.
void SecondarySplashController::Update() { _hints.Tick(core::Time::DeltaTime()); }

void SecondarySplashController::OnDisable() { _hints.Stop(); }

void SecondarySplashController::LoadNextScene(LoadingAction loadingAction) {
  _loading = LoadNextSceneRoutine(std::move(loadingAction));
}

async::Task<> SecondarySplashController::LoadNextSceneRoutine(LoadingAction loadingAction) {
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  if (!settings.IsTermsShown()) {
    // Set before the event is raised, so listeners already read the terms as shown.
    settings.SetIsTermsShown(true);
    _projectData->InvokeOnTermsAccepted();
  }
  storage::GameData& gameData = *_playerPrefsManager->GameData;
  // Without the film's view the film is not marked seen, so the player still sees it once it exists.
  if (_cinematicFactory != nullptr && !_isolateModeManager->IsIOSIsolateModeActive() && !gameData.IsCinematicSeen()) {
    // The film may outlast the screen: the fade back only touches a screen that is still there, and the
    // application-wide handler still loads the map.
    engine::Ref<engine::GameObject> screen(gameObject());
    // The callback does not capture this. It holds the other values by copy but gameData by
    // reference, so the game data must outlive the film.
    _cinematicFactory->Create([screen, group = canvasGroup, handler = _coroutineHandler, loadingAction, &gameData] {
      gameData.SetIsCinematicSeen(true);
      if (screen.IsAlive() && group != nullptr) gui::DOFade(*group, 1.0f, FadeDuration);
      // The wait equals the fade back, so the map starts loading after 0.5 seconds, when the
      // screen is fully visible again.
      handler->ActionAfterDelay(FadeDuration, [loadingAction] { LoadMainScene(loadingAction); });
    });
    if (canvasGroup != nullptr) gui::DOFade(*canvasGroup, 0.0f, FadeDuration);
    co_return;
  }
  // The action was taken by value, so it lives in the coroutine's own frame across this wait.
  co_await async::Delay(0.001);
  LoadMainScene(loadingAction);
}

void SecondarySplashController::LoadMainScene(const LoadingAction& loadingAction) {
  auto load = engine::Engine::Current().Scenes().LoadSceneAsync(NextScene);
  // The map is loaded even without an action, unlike in the first stage, where an empty action
  // stops the load.
  if (loadingAction) loadingAction(std::move(load));
}

}  // namespace tilvane::app
