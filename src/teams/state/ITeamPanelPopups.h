// The map's popups as the team panel opens them through the map's popup queue (which first closes the popup
// shown). The map's popup flow implements it; the composition binds the two.
#pragma once

namespace tilvane::teams {

class ITeamPanelPopups {
 public:
  virtual ~ITeamPanelPopups() = default;
  virtual void ShowTeamPanel() = 0;
  virtual void ShowTeamPanelInfo() = 0;
  // The task list on its inbox page (the team chat's way to the inbox).
  virtual void ShowInboxFromTeam() = 0;
};

}  // namespace tilvane::teams
