/*
 * Connects the map's team button, the server's membership answer and the team panel. A press goes
 * through CheckAndOpenTeamPanel to OpenTeamPanel, which repeats the membership check, stores the
 * requested tabs and asks for the popup; OnTeamPopupShow then fills the panel and forwards its
 * events as signals. The name, badge and membership flag kept here are written by both the check
 * and the team signals, and the next panel is filled from them. Unfinished tasks are held in
 * _running until Dispose.
 */
#include "teams/screens/TeamPanelManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "app/services/LogHelper.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/chat/ChatSpecialMessageSendNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/chat/ILeaveChatNetwork.h"
#include "teams/TeamChestManager.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/ITeamHUDButtonController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/state/ITeamPanelPopups.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamPanelManager::Inject(di::Injector& in) {
  in(_teamHUDButtonController)(_joinedTeamNetwork)(_teamAvatarsConfig)(_teamConfig)(_teamGeneralData)(
      _playerTeamCurrentData)(_teamLoadingManager)(_teamMetaWorldManager)(_nakamaUtils)(_teamStorageManager)(
      _leaveChatNetwork)(_chatSpecialMessageSendNetwork)(_teamsTournamentManager)(_teamChestManager)(_signalBus)(
      _serverData)(_playerPrefsManager)(_uiMessageManager)(_popups);
  // The button is a scene object, which may go before the scene's services when the scene ends.
  if (auto* component = dynamic_cast<engine::Component*>(_teamHUDButtonController)) _hudObject = component;
  // Stays false when the button is no engine component, such as a plain implementation of the
  // interface; HasHud then treats it as present.
  _hudIsSceneObject = _hudObject.IsAlive();
}

bool TeamPanelManager::HasHud() const { return !_hudIsSceneObject || _hudObject.IsAlive(); }

int TeamPanelManager::CurrentLevel() const { return _playerPrefsManager->CoreGameData->CurrentLevel(); }

void TeamPanelManager::Initialize() {
  // The comparison includes the limit: with teamPreActivationLevel 10, level 9 hides the button
  // and level 10 shows it.
  _teamHUDButtonController->ActivateOrDeActivateButton(CurrentLevel() >= _teamConfig->teamPreActivationLevel);
  _hudId = _teamHUDButtonController->ButtonPressed().Add([this] { OnTeamHUDButtonPressed(); });
  // These three signals share the handler for their common summary and are removed by handle; the
  // two below are removed by object and method. Dispose has to mirror each form.
  _created = _signalBus->Subscribe<TeamCreated>([this](const TeamCreated& s) { OnTeamSummary(s); });
  _joined = _signalBus->Subscribe<TeamJoined>([this](const TeamJoined& s) { OnTeamSummary(s); });
  _edited = _signalBus->Subscribe<TeamEdited>([this](const TeamEdited& s) { OnTeamSummary(s); });
  _signalBus->Subscribe<TeamLeft>(this, &TeamPanelManager::OnTeamLeft);
  _signalBus->Subscribe<CloseTeamPopup>(this, &TeamPanelManager::OnCloseTeamPopup);
  _subscribed = true;
  Keep(WaitForConnectionThenCheck());
}

void TeamPanelManager::Dispose() {
  if (_subscribed) {
    // The raw button pointer may dangle once the scene object is gone, so it is used only after
    // HasHud.
    if (HasHud()) _teamHUDButtonController->ButtonPressed().Remove(_hudId);
    _signalBus->Unsubscribe<TeamCreated>(_created);
    _signalBus->Unsubscribe<TeamJoined>(_joined);
    _signalBus->Unsubscribe<TeamEdited>(_edited);
    _signalBus->Unsubscribe<TeamLeft>(this, &TeamPanelManager::OnTeamLeft);
    _signalBus->Unsubscribe<CloseTeamPopup>(this, &TeamPanelManager::OnCloseTeamPopup);
    _subscribed = false;
  }
  if (TeamPanelController* panel = _teamPanelController.Get()) {
    panel->PostJoinPanelEnabled().Remove(_postJoinId);
    panel->PreJoinPanelEnabled().Remove(_preJoinId);
    panel->OnCloseButtonClicked().Remove(_closeId);
    panel->OnInfoButtonClick().Remove(_infoId);
    // The panel's scope listens to this scene's services, which end next.
    panel->EndScope();
  }
  _teamPanelController = {};
  // Dropping the tasks ends those still waiting, whose code uses this manager and its services.
  _running.clear();
}

// Finished tasks are swept out on each call, so the list does not grow with every opening. A task
// that completed without waiting is not stored.
void TeamPanelManager::Keep(async::Task<> task) {
  std::erase_if(_running, [](const async::Task<>& t) { return t.IsCompleted(); });
  if (!task.IsCompleted()) _running.push_back(std::move(task));
}

async::Task<> TeamPanelManager::WaitForConnectionThenCheck() {
  while (!_serverData->IsConnected()) co_await async::NextFrame();
  co_await CheckIfIsInTeam({}, {});
}

// Before the first finished check the answer is false, because membership is still unknown.
// Afterwards a member whose team record is absent counts as having no team.
bool TeamPanelManager::ShouldShowPreJoinPopup() const {
  return _teamGeneralData->IsTeamFeatureInitialized && (!_isPlayerInTeam || !_playerTeamCurrentData->Team);
}

bool TeamPanelManager::IsPlayerInTeam() const { return _isPlayerInTeam && _playerTeamCurrentData->Team.has_value(); }

// Asks whether the player is in a team, then, if so, for the team record. Having no team is a
// success too and calls onSuccess(false); onSuccess(true) comes only with the record.
async::Task<bool> TeamPanelManager::CheckIfIsInTeam(std::function<void(bool)> onSuccess, std::function<void()> onFail) {
  bool inTeam = false;
  try {
    inTeam = co_await _joinedTeamNetwork->IsStillInTeam();
  } catch (const std::exception& e) {
    // The check ends here: nothing changes and nobody is called back.
    app::LogHelper::WriteWarning(std::string("[TeamPanelManager]: the membership check failed: ") + e.what());
    co_return false;
  }
  // Set before the record arrives, which is why IsPlayerInTeam also asks for the record itself.
  _isPlayerInTeam = inTeam;
  _teamGeneralData->SetIsInTeam(inTeam);
  if (!inTeam) {
    // Without a team, the cached special messages have no chat to go to.
    _chatSpecialMessageSendNetwork->ClearAllCachedChatMessages();
    _teamHUDButtonController->SetActivationState(false);
    _teamGeneralData->IsTeamFeatureInitialized = true;
    if (onSuccess) onSuccess(false);
    co_return true;
  }
  try {
    // The handlers hold copies of the callbacks, as the reply may come after this coroutine has
    // ended.
    co_await _joinedTeamNetwork->GetTeamInfo(
        [this, onSuccess](TeamDataResponse reply) {
          // The data is stored before the callback, because opening the panel reads the name and
          // badge from here.
          UpdateTeamInfo(std::move(reply.team));
          if (onSuccess) onSuccess(true);
        },
        [onFail](const ErrorCode&) {
          if (onFail) onFail();
        },
        false, nullptr, nullptr);
  } catch (const std::exception& e) {
    app::LogHelper::WriteWarning(std::string("[TeamPanelManager]: the team record could not be asked for: ") + e.what());
    if (onFail) onFail();
  }
  // True even when the record failed: the membership question was answered and onFail has been
  // told, so OpenTeamPanel must not report the failure again.
  co_return true;
}

void TeamPanelManager::UpdateTeamInfo(Team team) {
  _isPlayerInTeam = true;
  _teamName = team.name;
  _avatarID = _teamAvatarsConfig->FromServerText(team.avatarUrl).ID;
  _teamHUDButtonController->SetTeamBadge(BadgeOf(*_teamAvatarsConfig, _avatarID));
  _teamHUDButtonController->SetActivationState(true);
  // A record without a leader makes nobody the leader; otherwise the user names must match
  // exactly.
  _teamGeneralData->IsTeamLeader = team.leader.has_value() && team.leader->username == _nakamaUtils->GetNakamaUserName();
  _teamGeneralData->SetCurrentTeam(team);
  _teamGeneralData->IsTeamFeatureInitialized = true;
}

// The tests run in order: the level message first, then the opening, then the connection error
// with a retry. The tabs are passed on only when the panel can open; a retry does not open it
// later.
void TeamPanelManager::CheckAndOpenTeamPanel(TeamTab pre, TeamTab post) {
  if (!_teamMetaWorldManager->HasTeamActivationCondition() && CurrentLevel() >= _teamConfig->teamPreActivationLevel) {
    _uiMessageManager->Show(ui::UIMessage::ShowTeamPreActiveMessage, _teamConfig->minLevelTeamEntry, nullptr);
    return;
  }
  if (_serverData->IsConnected() && _teamGeneralData->IsTeamFeatureInitialized) {
    Keep(OpenTeamPanel(pre, post));
    return;
  }
  // With team data already fetched, only the membership check is missing, so that alone is started
  // again; otherwise the fetch comes first.
  if (_teamStorageManager->HasFetchedTeamData()) {
    _uiMessageManager->Show(ui::UIMessage::ShowGroupConnectionError);
    Keep(WaitForConnectionThenCheck());
    return;
  }
  _teamStorageManager->FetchTeamData();
  _uiMessageManager->Show(ui::UIMessage::ShowGroupConnectionError);
}

async::Task<> TeamPanelManager::OpenTeamPanel(TeamTab pre, TeamTab post) {
  _teamLoadingManager->StartScreenLoading();
  // Copied into the check as its failure callback and also called below, so both kinds of failure
  // end the overlay and show the same message.
  auto fail = [this] {
    _teamLoadingManager->FinishScreenLoading();
    _uiMessageManager->Show(ui::UIMessage::ShowGroupConnectionError);
  };
  const bool answered = co_await CheckIfIsInTeam(
      [this, pre, post](bool) {
        _teamLoadingManager->FinishScreenLoading();
        // The tabs must be stored before the popup is asked for, since OnTeamPopupShow reads them
        // back once the panel exists.
        _teamGeneralData->SetPreJoinTeamTabToOpen(pre);
        _teamGeneralData->SetPostJoinTeamTabToOpen(post);
        _popups->ShowTeamPanel();
      },
      fail);
  // A failed membership question calls neither outcome back; the opening must not wait for the overlay's
  // own time-out.
  if (!answered) fail();
}

void TeamPanelManager::SetTeamPanelController(TeamPanelController& panel) { _teamPanelController = &panel; }

void TeamPanelManager::OnTeamPopupShow(TeamPanelController& panel) {
  // The stored ids belong to the earlier panel and are overwritten below, so its handlers have to
  // be removed first.
  if (TeamPanelController* old = _teamPanelController.Get(); old != nullptr && old != &panel) {
    old->PostJoinPanelEnabled().Remove(_postJoinId);
    old->PreJoinPanelEnabled().Remove(_preJoinId);
    old->OnCloseButtonClicked().Remove(_closeId);
    old->OnInfoButtonClick().Remove(_infoId);
  }
  SetTeamPanelController(panel);
  // Added before the groups are switched, because showing a group raises its event at once and the
  // signal would otherwise be lost.
  _postJoinId = panel.PostJoinPanelEnabled().Add([this](TeamTab tab) { _signalBus->Fire(PostJoinPanelEnabled{tab}); });
  _preJoinId = panel.PreJoinPanelEnabled().Add([this](TeamTab tab) { _signalBus->Fire(PreJoinPanelEnabled{tab}); });
  _closeId = panel.OnCloseButtonClicked().Add([this] { OnCloseButtonClicked(); });
  _infoId = panel.OnInfoButtonClick().Add([this] { OnInfoButtonClick(); });
  const TeamTab pre = _teamGeneralData->PreJoinTeamTabToOpen();
  const TeamTab post = _teamGeneralData->PostJoinTeamTabToOpen();
  if (_isPlayerInTeam) {
    panel.SetTeamName(_teamName);
    panel.SetTeamAvatar(_avatarID);
    // The tab has no effect when hiding; only the call that shows a group uses it.
    panel.SetActivePreJoinPanel(false, pre);
    panel.SetActivePostJoinPanel(true, post);
  } else {
    panel.SetActivePreJoinPanel(true, pre);
    panel.SetActivePostJoinPanel(false, post);
  }
}

// Takes name and badge straight from the signal, so a team just created, joined or edited appears
// on the button without asking the server.
void TeamPanelManager::OnTeamSummary(const TeamSummarySignal& signal) {
  _teamName = signal.TeamName;
  _avatarID = signal.AvatarID.ID;
  _teamHUDButtonController->SetTeamBadge(BadgeOf(*_teamAvatarsConfig, _avatarID));
  _teamHUDButtonController->SetActivationState(true);
  _isPlayerInTeam = true;
}

// Switches an open panel back to the pre-join pages, then clears the membership and lets chat,
// tournament and chest leave.
void TeamPanelManager::OnTeamLeft() {
  if (TeamPanelController* panel = _teamPanelController.Get()) {
    // The configured defaults are used instead of the stored tabs, which belong to the last
    // opening request.
    panel->SetActivePostJoinPanel(false, _teamConfig->defaultPostJoinTeamTab);
    panel->SetActivePreJoinPanel(true, _teamConfig->defaultPreJoinTeamTab);
  }
  _isPlayerInTeam = false;
  _teamHUDButtonController->SetActivationState(false);
  _leaveChatNetwork->LeaveTeamChat();
  _teamsTournamentManager->OnTeamLeft();
  _teamChestManager->OnTeamLeft();
  // Raised last, so that listeners find the membership flag cleared and the calls above already
  // made.
  _teamGeneralData->OnExitTeam.Invoke();
}

void TeamPanelManager::OnCloseTeamPopup() { _popups->ShowInboxFromTeam(); }

// Closing the panel leaves only the chat; the team membership stays.
void TeamPanelManager::OnCloseButtonClicked() { _leaveChatNetwork->LeaveTeamChat(); }

void TeamPanelManager::OnInfoButtonClick() { _popups->ShowTeamPanelInfo(); }

}  // namespace tilvane::teams
