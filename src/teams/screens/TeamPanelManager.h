// Opens the team panel for the screens that lead to it (the lives popup, the map's team popups). Below the
// level at which teams show, the player is told when they arrive instead; without a server connection or
// team data, the group connection error shows (the team data is asked for first if it never was).
//
// Until the team screens arrive, the panel is a minimal popup opened on the tab asked for: `postJoinTab` for
// a team member, `preJoinTab` otherwise. Main thread only.
#pragma once
#include "teams/screens/TeamPanelController.h"
#include "platform/di/Interfaces.h"
#include "teams/state/ITeamPanelState.h"
#include "teams/state/TeamTab.h"

namespace tilvane::app {
struct GroupFeatureConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class TeamGeneralData;

class TeamPanelManager : public ITeamPanelState {
 public:
  using Interfaces = di::Interfaces<ITeamPanelState>;
  void Inject(di::Injector& in);

  // The membership check of this map session has finished and the player has no team.
  bool ShouldShowPreJoinPopup() const override;

  // The panel made, or null when a message showed instead.
  TeamPanelController* CheckAndOpenTeamPanel(TeamTab preJoinTab, TeamTab postJoinTab);
  // The panel popup was made: it is the one open.
  void OnTeamPopupShow(TeamPanelController& controller) { _openPanel = &controller; }
  TeamPanelController* OpenPanel() const { return _openPanel; }

 private:
  TeamPanelController::Factory* _factory = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  server::ServerData* _serverData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::GroupFeatureConfig* _groupFeatureConfig = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  TeamPanelController* _openPanel = nullptr;
};

}  // namespace tilvane::teams
