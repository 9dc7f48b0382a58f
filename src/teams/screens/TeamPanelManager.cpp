#include "teams/screens/TeamPanelManager.h"

#include "app/config/GroupFeatureConfig.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/state/TeamGeneralData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamPanelManager::Inject(di::Injector& in) {
  in(_factory)(_teamGeneralData)(_serverData)(_playerPrefsManager)(_groupFeatureConfig)(_uiMessageManager);
}

bool TeamPanelManager::ShouldShowPreJoinPopup() const {
  return _teamGeneralData->IsTeamFeatureInitialized && !_teamGeneralData->IsInTeam();
}

TeamPanelController* TeamPanelManager::CheckAndOpenTeamPanel(TeamTab preJoinTab, TeamTab postJoinTab) {
  const int activationLevel = _groupFeatureConfig->minRequiredLevelToShowIcon;
  if (_playerPrefsManager->CoreGameData->CurrentLevel() < activationLevel) {
    _uiMessageManager->Show(ui::UIMessage::ShowTeamPreActiveMessage, activationLevel, nullptr);
    return nullptr;
  }
  if (!_teamGeneralData->HasTeamData && !_teamGeneralData->HasFetchedTeamData) _teamGeneralData->FetchTeamData();
  if (!_serverData->IsConnected() || !_teamGeneralData->HasTeamData) {
    _uiMessageManager->Show(ui::UIMessage::ShowGroupConnectionError);
    return nullptr;
  }
  TeamPanelController* panel = _factory->Create(_teamGeneralData->IsInTeam() ? postJoinTab : preJoinTab);
  if (panel != nullptr) OnTeamPopupShow(*panel);
  return panel;
}

}  // namespace tilvane::teams
