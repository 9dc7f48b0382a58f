#include "app/splash/SplashHintController.h"

#include "app/config/ConfigInstallers.h"
#include "platform/core/Time.h"

namespace tilvane::app {

void SplashHintController::ShowHints() {
  if (!_showHint || hintText == nullptr || splashHintConfigInstaller == nullptr) return;
  _hints.Start(*hintText, splashHintConfigInstaller->splashHintConfig);
}

void SplashHintController::Update() { _hints.Tick(core::Time::DeltaTime()); }

// The loop ends at its next pick: the hint shown stays.
void SplashHintController::OnDisable() {
  _showHint = false;
  _hints.Stop();
}

}  // namespace tilvane::app
