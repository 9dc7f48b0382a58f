// The level conditions of the team feature on the map (map scene scope): whether the player's level opens
// the teams, and whether the map should invite the player to join one.
#pragma once

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class ITeamPanelState;
struct TeamConfig;

class TeamMetaWorldManager {
 public:
  void Inject(di::Injector& in);
  // The player's current level is at least TeamConfig.minLevelTeamEntry.
  bool HasTeamActivationCondition() const;
  // The panel's membership check has finished without a team, and the level opens the teams. False while
  // no panel manager is bound.
  bool ShouldShowPreJoinPopup() const;

 private:
  ITeamPanelState* _teamPanelManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::teams
