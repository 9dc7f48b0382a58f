/*
 * Plays the introduction film as one splash step: CanRun decides whether the step applies, Run
 * opens the film and darkens the splash behind it, and the film's end comes back through
 * OnFilmFinished. That callback records the film as seen before OnActionCompleted reports the step
 * done.
 */
#include "app/splash/CinematicSplashAction.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/splash/CinematicFactory.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/SplashActionsManager.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {

void CinematicSplashAction::Inject(di::Injector& in) {
  SplashAction::Inject(in);
  in(_playerPrefsManager)(_isolateModeManager)(_coroutineHandler).Optional(_cinematicFactory);
}

bool CinematicSplashAction::CanRun() {
  // Without the film's view the film is not marked seen, so the player still sees it once it exists.
  if (_cinematicFactory == nullptr) return false;
  return !_isolateModeManager->IsIOSIsolateModeActive() && !_playerPrefsManager->GameData->IsCinematicSeen();
}

void CinematicSplashAction::Run() {
  _cinematicFactory->Create([this] { OnFilmFinished(); });
  if (auto* splash = SplashActionsManager->MetaSceneSplashController.Get()) splash->ShowBlackOverlay();
}

void CinematicSplashAction::OnFilmFinished() {
  _playerPrefsManager->GameData->SetIsCinematicSeen(true);
  // The splash is looked up again because it may have gone while the film played; the film is
  // still marked and the step still completes.
  if (auto* splash = SplashActionsManager->MetaSceneSplashController.Get()) splash->HideBlackOverlay();
  OnActionCompleted();
}

}  // namespace tilvane::app
