#include "app/splash/TermsAndConditionsSplashAction.h"

#include "app/config/BuildConfigs.h"
#include "app/services/ProjectData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::app {

void TermsAndConditionsSplashAction::Inject(di::Injector& in) {
  SplashAction::Inject(in);
  in(_playerPrefsManager)(_projectData)(_buildConfigs);
}

bool TermsAndConditionsSplashAction::CanRun() {
  // Set before the event, so its listeners already find the terms marked as shown.
  _playerPrefsManager->SettingsData->SetIsTermsShown(true);
  // Analytics and push messages start from this event.
  _projectData->InvokeOnTermsAccepted();
  // Keeps the action out of the manager's queue, so Run is not called and no completion is
  // awaited.
  return false;
}

}  // namespace tilvane::app
