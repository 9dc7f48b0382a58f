// What the team chest's map views ask of the map: its popups through the map's popup queue, the play button's
// way to the level selection, and the main popup's shown-in-this-visit flag. The map scene implements it and
// binds it; without it a view's tap does nothing.
#pragma once

namespace tilvane::teams {

class ITeamChestPopups {
 public:
  virtual ~ITeamChestPopups() = default;
  virtual void ShowJoinTeamPopup() = 0;
  virtual void ShowActivationPopup() = 0;
  virtual void ShowMainPopup() = 0;
  // The map's state changes to the level selection.
  virtual void GoToLevelStatus() = 0;
  virtual void SetMainPopupShown() = 0;
};

}  // namespace tilvane::teams
