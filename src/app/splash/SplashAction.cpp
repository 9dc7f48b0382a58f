/*
 * Reports a finished action to the injected manager; with no manager set, the report is silently
 * dropped.
 */
#include "app/splash/SplashAction.h"

#include "app/splash/SplashActionsManager.h"

namespace tilvane::app {

void SplashAction::Inject(di::Injector& in) { in(SplashActionsManager); }

void SplashAction::OnActionCompleted() {
  if (SplashActionsManager != nullptr) SplashActionsManager->OnActionCompleted(this);
}

}  // namespace tilvane::app
