/*
 * Carries the about popup from a press to the shown team, and on to editing or leaving it. A press
 * fetches the account id first and the team second; OnTeam then fills the shared team data, builds
 * the model and creates the popup. The popup can be destroyed by others, so _popup is a reference
 * that is asked with Get() before each use. Callbacks that use this object go through _guard,
 * while those that just end a loading or show an error capture the manager they call.
 */
#include "teams/screens/TeamAboutInfoManager.h"

#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "teams/network/requests/GetPlayerIDNakama.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/LeaveTeamNetwork.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/TeamRowModel.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void TeamAboutInfoManager::Inject(di::Injector& in) {
  in(_myTeamTab)(_factory)(_editFactory)(_getPlayerID)(_joinedTeamNetwork)(_leaveTeamNetwork)(_teamGeneralData)(
      _teamLoadingManager)(_nakamaUtils)(_teamConfig)(_teamAvatarsConfig)(_uiEventManager)(_uiMessageManager)(_signalBus);
}

void TeamAboutInfoManager::Initialize() {
  _aboutId = _myTeamTab->AboutButtonClicked().Add([this] { OnAboutButtonClicked(); });
  // The edit model is updated whether or not a popup is open, so the next edit popup starts from
  // the saved values.
  _edited = _signalBus->Subscribe<TeamEdited>([this](const TeamEdited& edited) {
    _editTeamModel.TeamName = edited.TeamName;
    _editTeamModel.TeamDescription = edited.TeamDescription;
    _editTeamModel.TeamMinLevelEntry = edited.TeamMinLevelEntry;
    _editTeamModel.IsTeamPublic = edited.IsTeamPublic;
    _editTeamModel.AvatarID = edited.AvatarID;
    if (TeamAboutPopUpController* popup = _popup.Get()) popup->UpdateControllerOnEdit(edited);
  });
  _initialized = true;
}

void TeamAboutInfoManager::Dispose() {
  // The flag makes a second call, or one without Initialize before it, do nothing; the event and
  // the bus would otherwise be asked to remove handlers that are not there.
  if (!_initialized) return;
  _initialized = false;
  _myTeamTab->AboutButtonClicked().Remove(_aboutId);
  _signalBus->Unsubscribe<TeamEdited>(_edited);
  // Its buttons call this panel's managers, which end now.
  if (TeamAboutPopUpController* popup = _popup.Get()) engine::Destroy(popup->gameObject());
  _popup = {};
}

void TeamAboutInfoManager::OnAboutButtonClicked() {
  _uiEventManager->StartLoading();
  ui::UIEventManager* overlay = _uiEventManager;
  TeamLoadingManager* loading = _teamLoadingManager;
  async::Forget(_getPlayerID->GetID(
      _guard([this, loading](const std::string& id) {
        // Kept before the team is requested, because OnTeam compares it with the leader's id to
        // decide on the edit button.
        _playerId = id;
        async::Forget(_joinedTeamNetwork->GetTeamInfo(_guard([this](const TeamDataResponse& reply) { OnTeam(reply.team); }),
                                                      [](const ErrorCode&) {}, true,
                                                      [loading] { loading->StartScreenLoading(); },
                                                      [loading] { loading->FinishScreenLoading(); }));
      }),
      [overlay] { overlay->FinishLoading(); }));
}

void TeamAboutInfoManager::OnTeam(const Team& record) {
  Team team = record;
  // Leadership is judged twice: here by user name for the shared data, and below by account id for
  // the edit button. A team without a leader gives false both times.
  _teamGeneralData->IsTeamLeader = team.leader.has_value() && team.leader->username == _nakamaUtils->GetNakamaUserName();
  _teamGeneralData->SetCurrentTeam(team);
  _teamGeneralData->SetIsInTeam(true);
  TeamAboutPopUpModel model;
  model.Avatar = _teamAvatarsConfig->FromServerText(team.avatarUrl);
  // An edgeCount of "12" with a limit of 50 reads "12/50".
  model.TeamMemebersCount = team.edgeCount + "/" + std::to_string(_teamConfig->maxTeamMemberCount);
  model.TeamName = team.name;
  model.IsPublic = team.open;
  // A team without meta data shows entry level 0, and its score falls back to "0" in the same way.
  model.RequiredEntryLevel = std::to_string(team.metaData ? team.metaData->minLevelToJoin : 0);
  model.TeamScore = team.metaData && team.metaData->score ? *team.metaData->score : "0";
  model.TeamWeeklyHelpCount = WeeklyHelpsOf(team);
  model.TeamID = team.id;
  // The test for an empty id keeps the button hidden when no account id is known, even if the
  // leader's id were empty too.
  model.IsEditButtonActive = team.leader.has_value() && !_playerId.empty() && _playerId == team.leader->userId;
  model.SetDiscription(team.description);
  // The earlier popup goes before the new one is made, so a second press does not leave two of
  // them open.
  if (TeamAboutPopUpController* old = _popup.Get()) engine::Destroy(old->gameObject());
  TeamAboutPopUpController* popup = _factory->Create(model);
  _popup = popup;
  if (popup != nullptr) {
    // The handler holds its own reference, so it closes the popup it was added to and not
    // whichever one _popup names by then.
    popup->CloseButtonClicked.Add([popupRef = engine::Ref<TeamAboutPopUpController>(popup)] {
      if (TeamAboutPopUpController* open = popupRef.Get()) open->ClosePopup();
    });
    popup->LeaveTeamButtonClicked.Add(_guard([this] { OnLeaveTeamButtonClicked(); }));
    popup->EditButtonClicked.Add(_guard([this] { OnEditButtonClicked(); }));
  }
  _editTeamModel = EditTeamModel{team.name, team.description, team.metaData ? team.metaData->minLevelToJoin : 0,
                                 team.open, model.Avatar};
}

void TeamAboutInfoManager::OnEditButtonClicked() {
  EditTeamPopUpController* popup = _editFactory->Create(_editTeamModel);
  // The signal carries a pointer to this object's own model, so a receiver may use it only while
  // this manager lives.
  _signalBus->Fire(TeamEditButtonClicked{popup, &_editTeamModel});
}

void TeamAboutInfoManager::OnLeaveTeamButtonClicked() {
  // Two guards cover two waits: the outer one lasts until the player confirms, the inner one until
  // the server answers. Nothing is sent before the confirmation, and TeamLeft is fired only after
  // the server has accepted, with the popup already told to close.
  auto leave = _guard([this] {
    async::Forget(_leaveTeamNetwork->LeaveTeam(
        _guard([this] {
          if (TeamAboutPopUpController* popup = _popup.Get()) popup->ClosePopup();
          _signalBus->Fire(TeamLeft{});
        }),
        [messages = _uiMessageManager](LeaveTeamErrorResponse error) {
          messages->Show(error == LeaveTeamErrorResponse::UserNotInAnyTeam ? ui::UIMessage::ShowGroupEditTeamUserIsNotInTeam
                                                                          : ui::UIMessage::ShowGroupLeaveError);
        }));
  });
  _uiMessageManager->Show(ui::UIMessage::ShowTeamExitConfirmation, nullptr, std::function<void()>(leave));
}

}  // namespace tilvane::teams
