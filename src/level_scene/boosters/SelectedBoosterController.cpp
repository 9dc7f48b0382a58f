/*
 * Lets the marker on an armed booster act as its off switch: a press calls DeActiveBooster, which
 * takes no booster and so ends whichever is active.
 */
#include "level_scene/boosters/SelectedBoosterController.h"

#include "board/systems/BoosterActivationHandler.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"

namespace tilvane::level {

void SelectedBoosterController::Inject(di::Injector& in) { in(_boosterActivationHandler); }

void SelectedBoosterController::Awake() {
  if (button != nullptr) button->onClick.Add([this] { OnClick(); });
}

void SelectedBoosterController::OnClick() { _boosterActivationHandler->DeActiveBooster(); }

}  // namespace tilvane::level
