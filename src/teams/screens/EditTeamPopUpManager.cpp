/*
 * Keeps the working copy of a team's settings while its edit popup is open and sends it to the
 * server on save. A bus signal brings the popup and its settings; from then on each popup event
 * changes the copy, and Refresh pushes it back for display. StopListening undoes all of these
 * subscriptions and runs on close, on disposal and before another popup is taken. Inject must come
 * before Initialize, which subscribes on the injected bus.
 */
#include "teams/screens/EditTeamPopUpManager.h"

#include "platform/async/Task.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "teams/network/requests/EditTeamNetwork.h"
#include "teams/screens/CreateTeamTabManager.h"
#include "teams/screens/EditCreateTeamManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

void EditTeamPopUpManager::Inject(di::Injector& in) {
  in(_editTeamNetwork)(_editCreateTeamManager)(_uiMessageManager)(_signalBus).Optional(_stringDatabase);
}

void EditTeamPopUpManager::Initialize() {
  _editClicked = _signalBus->Subscribe<TeamEditButtonClicked>(
      [this](const TeamEditButtonClicked& s) { OnTeamEditButtonClicked(s); });
  _initialized = true;
}

void EditTeamPopUpManager::Dispose() {
  // Makes a second Dispose, or one without Initialize, do nothing.
  if (!_initialized) return;
  _initialized = false;
  _signalBus->Unsubscribe<TeamEditButtonClicked>(_editClicked);
  if (EditTeamPopUpController* popup = _editTeamPopUpController.Get()) {
    // Handlers are removed while the popup can still be reached, before it is destroyed.
    StopListening();
    engine::Destroy(popup->gameObject());
  }
  // Covers a popup that is already gone, where the badge subscription on the bus may still be
  // active. After the call above it does nothing.
  StopListening();
}

void EditTeamPopUpManager::OnTeamEditButtonClicked(const TeamEditButtonClicked& signal) {
  // Must run before the reference is replaced: the stored ids belong to the old popup's events.
  StopListening();
  if (signal.EditTeamPopUpController == nullptr) return;
  EditTeamPopUpController& popup = *signal.EditTeamPopUpController;
  _editTeamPopUpController = &popup;
  // A copy, so edits don't touch the sender's settings before the server accepts them.
  if (signal.EditTeamModel != nullptr) _editTeamModel = *signal.EditTeamModel;
  _listening = true;
  _ids[0] = popup.TeamDescriptionChanged().Add([this](const std::string& text) {
    _editTeamModel.TeamDescription = text;
    Refresh();
  });
  _ids[1] = popup.TeamTypeChanged().Add([this] {
    _editTeamModel.IsTeamPublic = !_editTeamModel.IsTeamPublic;
    Refresh();
  });
  _ids[2] = popup.IncreaseMinLevelEntry().Add([this] {
    _editTeamModel.TeamMinLevelEntry = _editCreateTeamManager->IncreaseMinLevelEntry(_editTeamModel.TeamMinLevelEntry);
    Refresh();
  });
  _ids[3] = popup.DecreaseMinLevelEntry().Add([this] {
    _editTeamModel.TeamMinLevelEntry = _editCreateTeamManager->OnDecreaseMinLevelEntry(_editTeamModel.TeamMinLevelEntry);
    Refresh();
  });
  _ids[4] = popup.EditTeamButtonPressed().Add([this] { OnEditTeamButtonPressed(); });
  // The choice does not come back through the popup but as the bus signal subscribed to below.
  _ids[5] = popup.TeamAvatarOpenButtonClicked().Add([this] { _signalBus->Fire(AvatarSelectionOpenButtonClicked{}); });
  _ids[6] = popup.OnPopupClosed().Add([this] { StopListening(); });
  // This signal names no popup, so the subscription must end with this one, or a badge confirmed
  // later elsewhere would change this model.
  _avatarConfirmed = _signalBus->Subscribe<AvatarSelectionConformButtonClicked>(
      [this](const AvatarSelectionConformButtonClicked& s) {
        _editTeamModel.AvatarID = s.AvatarID;
        Refresh();
      });
}

void EditTeamPopUpManager::StopListening() {
  // Lets callers run this without knowing the state; the ids are removed at most once per popup.
  if (!_listening) return;
  _listening = false;
  if (EditTeamPopUpController* popup = _editTeamPopUpController.Get()) {
    popup->TeamDescriptionChanged().Remove(_ids[0]);
    popup->TeamTypeChanged().Remove(_ids[1]);
    popup->IncreaseMinLevelEntry().Remove(_ids[2]);
    popup->DecreaseMinLevelEntry().Remove(_ids[3]);
    popup->EditTeamButtonPressed().Remove(_ids[4]);
    popup->TeamAvatarOpenButtonClicked().Remove(_ids[5]);
    popup->OnPopupClosed().Remove(_ids[6]);
  }
  // Outside the popup check because the bus outlives the popup.
  _signalBus->Unsubscribe<AvatarSelectionConformButtonClicked>(_avatarConfirmed);
}

void EditTeamPopUpManager::Refresh() {
  if (EditTeamPopUpController* popup = _editTeamPopUpController.Get()) popup->UpdateController(_editTeamModel);
}

void EditTeamPopUpManager::OnEditTeamButtonPressed() {
  if (IsBlank(_editTeamModel.TeamName)) {
    _uiMessageManager->Show(ui::UIMessage::ShowGroupNameSelection);
    return;
  }
  TeamDTO dto;
  dto.name = _editTeamModel.TeamName;
  dto.description = _editTeamModel.TeamDescription;
  dto.avatar = std::to_string(_editTeamModel.AvatarID.ID);
  dto.open = _editTeamModel.IsTeamPublic;
  dto.minLevelToJoin = _editTeamModel.TeamMinLevelEntry;
  dto.lang = SelectedLocaleName(_stringDatabase);
  // The form stays usable while the request runs, so the success signal needs its own snapshot. If
  // level 20 is sent and the player then steps to 40, TeamEdited still reports 20.
  const EditTeamModel sent = _editTeamModel;
  async::Forget(_editTeamNetwork->EditTeam(
      std::move(dto),
      [messages = _uiMessageManager](EditTeamErrorResponse error) {
        switch (error) {
          case EditTeamErrorResponse::PlayerIsNotLeader:
            messages->Show(ui::UIMessage::ShowGroupEditTeamUserIsNotTeamLeader);
            break;
          case EditTeamErrorResponse::TeamNameIsDuplicate:
            messages->Show(ui::UIMessage::ShowGroupCreationNameDuplicateError);
            break;
          case EditTeamErrorResponse::PlayerIsInNotTeam:
            messages->Show(ui::UIMessage::ShowGroupEditTeamUserIsNotInTeam);
            break;
          default:
            messages->Show(ui::UIMessage::ShowGroupCreationError);
            break;
        }
      },
      _guard([this, sent] {
        TeamEdited edited;
        edited.AvatarID = sent.AvatarID;
        edited.TeamName = sent.TeamName;
        edited.TeamDescription = sent.TeamDescription;
        edited.TeamMinLevelEntry = sent.TeamMinLevelEntry;
        edited.IsTeamPublic = sent.IsTeamPublic;
        _signalBus->Fire(edited);
        // Looked up again because the popup may be gone by the time the server answers; TeamEdited
        // is fired either way.
        if (EditTeamPopUpController* popup = _editTeamPopUpController.Get()) popup->ClosePopup();
      })));
}

}  // namespace tilvane::teams
