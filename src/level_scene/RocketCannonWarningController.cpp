/*
 * Fills the warning's text with the number of rockets that the injected cannon manager reports.
 */
#include "level_scene/RocketCannonWarningController.h"

#include <string>

#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void RocketCannonWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_rocketCannonManager);
}

void RocketCannonWarningController::SetupWarning() {
  // The count is read once per setup, after Inject has supplied the manager; without a text
  // nothing is read.
  if (rocketsText != nullptr) rocketsText->SetText(std::to_string(_rocketCannonManager->GetNumberOfRockets()));
}

}  // namespace tilvane::level
