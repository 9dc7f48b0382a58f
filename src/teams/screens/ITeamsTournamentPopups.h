// The tournament's popups as its map views ask the map's popup queue for them (not as automatic popups); the
// map scene implements it and binds it.
#pragma once

namespace tilvane::teams {

class ITeamsTournamentPopups {
 public:
  virtual ~ITeamsTournamentPopups() = default;
  virtual void ShowMainPopup() = 0;
  virtual void ShowActivationPopup() = 0;
  virtual void ShowJoinPopup() = 0;
};

}  // namespace tilvane::teams
