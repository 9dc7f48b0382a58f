// The team button of the map's heads-up display, as the team panel manager drives it.
#pragma once
#include "platform/core/Event.h"
#include "teams/screens/TeamBadgePopUpController.h"

namespace tilvane::teams {

class ITeamHUDButtonController {
 public:
  virtual ~ITeamHUDButtonController() = default;
  virtual core::Event<>& ButtonPressed() = 0;
  virtual void SetTeamBadge(const TeamBadgeModel& model) = 0;
  // The team's badge with a team, the empty badge without one.
  virtual void SetActivationState(bool hasTeam) = 0;
  // Shows or hides the whole button.
  virtual void ActivateOrDeActivateButton(bool active) = 0;
};

}  // namespace tilvane::teams
