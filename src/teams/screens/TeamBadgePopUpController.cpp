/*
 * Keeps the last badge model and copies its two sprite names to whichever images are set.
 */
#include "teams/screens/TeamBadgePopUpController.h"

#include "platform/gui/Image.h"

namespace tilvane::teams {

void TeamBadgePopUpController::UpdateController(const TeamBadgeModel& model) {
  _model = model;
  if (background != nullptr) background->sprite = model.AvatarBackground;
  if (icon != nullptr) icon->sprite = model.AvatarIcon;
}

}  // namespace tilvane::teams
