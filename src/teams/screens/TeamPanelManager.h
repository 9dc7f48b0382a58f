// Decides whether the team panel may open, checks the player's membership with the server, opens the panel
// on the requested page, keeps the map's team button up to date and follows the team being created, joined,
// edited or left. A single instance of the map scene.
//
// Start-up (Initialize): the team button shows from TeamConfig.teamPreActivationLevel on (tested only here);
// once the server is connected the membership check runs. TeamGeneralData.IsTeamFeatureInitialized becomes
// true only when a check has finished (no team, or the team record read). A check whose membership question
// fails changes nothing and calls nothing back.
//
// Opening (CheckAndOpenTeamPanel): between teamPreActivationLevel and minLevelTeamEntry the player is told the
// level; without a connection or a finished check the group connection error shows and the check (or the team
// data fetch) is retried behind it; otherwise a full-screen overlay runs a fresh check and the map's popup
// queue shows the panel. A check that fails during an opening finishes the overlay at once and shows the
// group connection error (the retry behaviour stays).
//
// The team record's badge is trusted no further than the catalogue: a badge text that is not a decimal id of
// the catalogue shows TeamAvatarsConfig.defaultAvatarId (logged). Main thread only; the check's tasks end
// with the manager.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "teams/state/ITeamPanelState.h"
#include "teams/state/TeamTab.h"

namespace tilvane::app {
class CoroutineHandler;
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

class ChatSpecialMessageSendNetwork;
class IJoinedTeamNetwork;
class ILeaveChatNetwork;
class ITeamHUDButtonController;
class ITeamPanelPopups;
class NakamaUtils;
class TeamChestManager;
class TeamGeneralData;
class TeamLoadingManager;
class TeamMetaWorldManager;
class TeamPanelController;
class TeamStorageManager;
class TeamsTournamentManager;
struct PlayerTeamCurrentData;
struct Team;
struct TeamAvatarsConfig;
struct TeamConfig;
struct TeamCreated;
struct TeamEdited;
struct TeamJoined;
struct TeamSummarySignal;

class TeamPanelManager : public ITeamPanelState, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<ITeamPanelState>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void CheckAndOpenTeamPanel(TeamTab preJoinTeamTabToOpen, TeamTab postJoinTeamTabToOpen);
  // Called by the map's team popup handler once the panel has been made and shown.
  void OnTeamPopupShow(TeamPanelController& panel);
  void SetTeamPanelController(TeamPanelController& panel);
  // The panel last shown while it is still there, else null.
  TeamPanelController* OpenPanel() const { return _teamPanelController.Get(); }

  bool ShouldShowPreJoinPopup() const override;
  bool IsPlayerInTeam() const;

  // The membership check; both callbacks may be empty. Its result is false when the membership question
  // failed (nothing changed, nobody called back); in a team the outcome arrives later, with the record.
  async::Task<bool> CheckIfIsInTeam(std::function<void(bool)> onSuccess, std::function<void()> onFail);

 private:
  void OnTeamHUDButtonPressed() { CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None); }
  async::Task<> OpenTeamPanel(TeamTab pre, TeamTab post);
  async::Task<> WaitForConnectionThenCheck();
  void UpdateTeamInfo(Team team);
  void OnTeamSummary(const TeamSummarySignal& signal);
  void OnTeamLeft();
  void OnCloseTeamPopup();
  void OnCloseButtonClicked();
  void OnInfoButtonClick();
  void Keep(async::Task<> task);
  int CurrentLevel() const;

  ITeamHUDButtonController* _teamHUDButtonController = nullptr;
  IJoinedTeamNetwork* _joinedTeamNetwork = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  TeamLoadingManager* _teamLoadingManager = nullptr;
  TeamMetaWorldManager* _teamMetaWorldManager = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  TeamStorageManager* _teamStorageManager = nullptr;
  ILeaveChatNetwork* _leaveChatNetwork = nullptr;
  ChatSpecialMessageSendNetwork* _chatSpecialMessageSendNetwork = nullptr;
  TeamsTournamentManager* _teamsTournamentManager = nullptr;
  TeamChestManager* _teamChestManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  server::ServerData* _serverData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  ITeamPanelPopups* _popups = nullptr;

  bool HasHud() const;
  engine::Ref<engine::Component> _hudObject;
  bool _hudIsSceneObject = false;
  engine::Ref<TeamPanelController> _teamPanelController;
  std::string _teamName;
  int _avatarID = 0;
  bool _isPlayerInTeam = false;
  bool _subscribed = false;
  std::uint64_t _hudId = 0;
  std::uint64_t _closeId = 0;
  std::uint64_t _infoId = 0;
  std::uint64_t _preJoinId = 0;
  std::uint64_t _postJoinId = 0;
  di::SignalSubscription _created, _joined, _edited;
  std::vector<async::Task<>> _running;
};

}  // namespace tilvane::teams
