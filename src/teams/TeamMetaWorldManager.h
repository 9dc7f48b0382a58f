// The teams' side of the map: whether the map should invite the player to join a team. Until the team
// screens arrive, what a test or tool sets.
#pragma once

namespace tilvane::teams {

class TeamMetaWorldManager {
 public:
  virtual ~TeamMetaWorldManager() = default;
  virtual bool ShouldShowPreJoinPopup() const { return PreJoinPopupPending; }
  bool PreJoinPopupPending = false;
};

}  // namespace tilvane::teams
