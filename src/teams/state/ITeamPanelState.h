// What the map side of the teams asks of the team panel manager, which sits with the team screens above the
// state; the composition binds the two.
#pragma once

namespace tilvane::teams {

class ITeamPanelState {
 public:
  virtual ~ITeamPanelState() = default;
  // The membership check of this map session has finished and the player has no team.
  virtual bool ShouldShowPreJoinPopup() const = 0;
};

}  // namespace tilvane::teams
