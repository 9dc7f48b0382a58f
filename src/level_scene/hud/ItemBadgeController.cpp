/*
 * Takes the factory's two arguments in their declared order, sprite then amount, and writes them
 * to whichever widgets the template set.
 */
#include "level_scene/hud/ItemBadgeController.h"

#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void ItemBadgeController::Inject(di::Injector& in) {
  in.Arg(_sprite).Arg(_amount);
  if (iconImage != nullptr) iconImage->sprite = _sprite;
  if (amountText != nullptr) amountText->SetText("+" + std::to_string(_amount));
}

}  // namespace tilvane::level
