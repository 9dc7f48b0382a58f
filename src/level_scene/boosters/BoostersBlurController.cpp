/*
 * Turns a press on the dimming image into DeActiveBooster. The handler is attached once, in Awake,
 * so a button assigned after that gets no reaction.
 */
#include "level_scene/boosters/BoostersBlurController.h"

#include "board/systems/BoosterActivationHandler.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"

namespace tilvane::level {

void BoostersBlurController::Inject(di::Injector& in) { in(_boosterActivationHandler); }

void BoostersBlurController::Awake() {
  if (button != nullptr) button->onClick.Add([this] { OnClick(); });
}

void BoostersBlurController::OnClick() { _boosterActivationHandler->DeActiveBooster(); }

}  // namespace tilvane::level
