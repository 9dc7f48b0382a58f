/*
 * Decides whether to offer the pre-join popup, combining the panel manager's answer with the
 * player's level.
 */
#include "teams/state/TeamMetaWorldManager.h"

#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/state/ITeamPanelState.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {

void TeamMetaWorldManager::Inject(di::Injector& in) {
  // The panel manager may be absent, in which case ShouldShowPreJoinPopup answers false.
  in.Optional(_teamPanelManager)(_teamConfig)(_playerPrefsManager);
}

bool TeamMetaWorldManager::HasTeamActivationCondition() const {
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= _teamConfig->MinLevelTeamEntry();
}

bool TeamMetaWorldManager::ShouldShowPreJoinPopup() const {
  // The null test must come first, and the level is looked up only once the panel manager has
  // agreed.
  return _teamPanelManager != nullptr && _teamPanelManager->ShouldShowPreJoinPopup() && HasTeamActivationCondition();
}

}  // namespace tilvane::teams
