/*
 * Fills in one goal's icon and amount when the object wakes. The goal comes in as a factory
 * argument, so injection has to run before Awake.
 */
#include "level_scene/popups/TargetIconController.h"

#include <string>

#include "ui/kit/UIHelper.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void TargetIconController::Inject(di::Injector& in) { in.Arg(_target)(_uiHelper); }

void TargetIconController::Awake() {
  if (image != nullptr) image->sprite = _uiHelper->GetTargetIconSprite(_target.type);
  if (amountText != nullptr) amountText->SetText(std::to_string(_target.amount));
}

}  // namespace tilvane::level
