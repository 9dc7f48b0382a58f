#include "app/splash/SplashHintController.h"

#include "platform/core/Time.h"

namespace tilvane::app {

void SplashHintController::ShowHints() {
  if (hintText != nullptr) _hints.Start(*hintText, hintConfig);
}

void SplashHintController::Update() { _hints.Tick(core::Time::DeltaTime()); }

void SplashHintController::OnDisable() { _hints.Stop(); }

}  // namespace tilvane::app
