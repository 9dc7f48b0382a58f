/*
 * Holds what the player enters on the create page and, on a press, checks it and asks the server
 * for the team. View events change a field, and UpdateController then pushes the whole set back to
 * the view. Entering the state shows the starting values before subscribing; leaving it clears the
 * entered texts and unsubscribes. A successful creation announces the team, takes the coins and
 * switches the panel's pages, while an error only shows a message.
 */
#include "teams/screens/CreateTeamTabManager.h"

#include <cctype>

#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/EditCreateTeamManager.h"
#include "teams/screens/ITeamPanelController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamText.h"
#include "teams/state/TeamAvatarSlot.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

// Empty when no database was injected (it is optional) or no locale is selected; the request then
// carries an empty lang.
std::string SelectedLocaleName(const app::StringDatabase* database) {
  if (database == nullptr) return {};
  const app::Locale* locale = database->SelectedLocale();
  return locale != nullptr ? locale->name : std::string();
}

// True for an empty name as well. The cast is needed because isspace takes only unsigned char
// values and EOF: where char is signed, the UTF-8 byte 0xC3 would be passed as -61.
bool IsBlank(const std::string& text) {
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

void CreateTeamTabManager::Inject(di::Injector& in) {
  in(_view)(_teamPanelController)(_createTeamNetwork)(_resourceManager)(_shopStateManager)(_teamAvatarSlot)(
      _teamAvatarsConfig)(_teamConfig)(_editCreateTeamManager)(_uiMessageManager)(_signalBus)
      .Optional(_stringDatabase);
}

void CreateTeamTabManager::OnDispose() {
  // The handlers capture this object, so they have to come off before it goes away.
  Unsubscribe();
  TabManagerBase::OnDispose();
}

void CreateTeamTabManager::OnTargetStateReached() {
  _minLevelTeamEntry = _teamConfig->minLevelTeamEntry;
  _isTeamPublic = true;
  _teamAvatar = _teamAvatarSlot->AvatarID;
  _view->ChangeConfirmButtonSprite(false);
  UpdateController(true);
  // Comes after the refresh: emptying inputs that still hold the last visit's text reports
  // changes, which this way do not reach the handlers.
  Subscribe();
}

void CreateTeamTabManager::OnStateExitedReached() {
  _minLevelTeamEntry = _teamConfig->minLevelTeamEntry;
  _isTeamPublic = false;
  _teamName.clear();
  _teamDescription.clear();
  Unsubscribe();
}

void CreateTeamTabManager::Subscribe() {
  // A second set of handlers would overwrite _ids, leaving the first set impossible to remove, and
  // one tap would flip the type twice, back to where it was.
  if (_isSubscribed) return;
  _isSubscribed = true;
  _ids[0] = _view->CreateTeamButtonPressed().Add([this] { OnCreateTeamButtonPressed(); });
  _ids[1] = _view->TeamNameChanged().Add([this](const std::string& text) { OnTeamNameChanged(text); });
  _ids[2] = _view->TeamDescriptionChanged().Add([this](const std::string& text) {
    _teamDescription = text;
    UpdateController(false);
  });
  _ids[3] = _view->TeamAvatarOpenButtonClicked().Add([this] { _signalBus->Fire(AvatarSelectionOpenButtonClicked{}); });
  _ids[4] = _view->TeamTypeChanged().Add([this] {
    _isTeamPublic = !_isTeamPublic;
    UpdateController(false);
  });
  _ids[5] = _view->IncreaseMinLevelEntry().Add([this] {
    _minLevelTeamEntry = _editCreateTeamManager->IncreaseMinLevelEntry(_minLevelTeamEntry);
    UpdateController(false);
  });
  _ids[6] = _view->DecreaseMinLevelEntry().Add([this] {
    _minLevelTeamEntry = _editCreateTeamManager->OnDecreaseMinLevelEntry(_minLevelTeamEntry);
    UpdateController(false);
  });
  _avatarConfirmed = _signalBus->Subscribe<AvatarSelectionConformButtonClicked>(
      [this](const AvatarSelectionConformButtonClicked& s) { _teamAvatar = s.AvatarID; });
}

void CreateTeamTabManager::Unsubscribe() {
  if (!_isSubscribed) return;
  _isSubscribed = false;
  // Each position in _ids must match the one given out in Subscribe.
  _view->CreateTeamButtonPressed().Remove(_ids[0]);
  _view->TeamNameChanged().Remove(_ids[1]);
  _view->TeamDescriptionChanged().Remove(_ids[2]);
  _view->TeamAvatarOpenButtonClicked().Remove(_ids[3]);
  _view->TeamTypeChanged().Remove(_ids[4]);
  _view->IncreaseMinLevelEntry().Remove(_ids[5]);
  _view->DecreaseMinLevelEntry().Remove(_ids[6]);
  _signalBus->Unsubscribe<AvatarSelectionConformButtonClicked>(_avatarConfirmed);
}

void CreateTeamTabManager::UpdateController(bool changeAvatarToDefault) {
  // An ID the catalogue lacks is replaced in the field itself, so the create request sends the
  // same badge as the page shows.
  if (changeAvatarToDefault || !_teamAvatarsConfig->Contains(_teamAvatar.ID))
    _teamAvatar = AvatarID{_teamAvatarsConfig->defaultAvatarId};
  _view->UpdateController(CreateTeamTabModel{_teamName, _teamDescription, _minLevelTeamEntry, _isTeamPublic,
                                             BadgeOf(*_teamAvatarsConfig, _teamAvatar.ID)});
}

void CreateTeamTabManager::OnTeamNameChanged(const std::string& text) {
  // " Abc" is kept as "Abc", whose length 3 turns the look active; "Ab" gives 2 and stays
  // inactive. A press still accepts "Ab", since it refuses only blank names.
  _teamName = RemoveLeadingNameSpaces(text);
  _view->ChangeConfirmButtonSprite(Utf16Length(_teamName) >= 3);
  // The refresh writes the cleaned name back, which reports a change again until a pass removes nothing.
  UpdateController(false);
}

void CreateTeamTabManager::OnCreateTeamButtonPressed() {
  if (IsBlank(_teamName)) {
    _uiMessageManager->Show(ui::UIMessage::ShowGroupNameSelection);
    return;
  }
  // Exactly the cost is enough: at a cost of 100, 100 coins go on and 99 open the shop. Coins are
  // only compared here and taken after the server's success.
  if (_resourceManager->CurrentPlayerCoin() < _teamConfig->teamCreationCost) {
    _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::PostMatch);
    return;
  }
  TeamDTO dto;
  dto.name = _teamName;
  dto.description = _teamDescription;
  dto.avatar = std::to_string(_teamAvatar.ID);
  dto.open = _isTeamPublic;
  dto.minLevelToJoin = _minLevelTeamEntry;
  dto.lang = SelectedLocaleName(_stringDatabase);
  // Copied now, because leaving the page clears the fields while the call may still be out, and
  // dto is moved away.
  TeamCreated created;
  created.AvatarID = _teamAvatar;
  created.TeamName = _teamName;
  created.TeamDescription = _teamDescription;
  created.TeamMinLevelEntry = _minLevelTeamEntry;
  created.IsTeamPublic = _isTeamPublic;
  // The cost is captured at the press, so the amount checked is the amount paid. The error handler
  // holds the message manager and not this object, so it does not depend on the page.
  async::Forget(_createTeamNetwork->CreateTeam(
      std::move(dto),
      [messages = _uiMessageManager](CreateTeamErrorRespone error) {
        switch (error) {
          case CreateTeamErrorRespone::TeamNameDuplicate:
            messages->Show(ui::UIMessage::ShowGroupCreationNameDuplicateError);
            break;
          case CreateTeamErrorRespone::PlayerInTeam:
            messages->Show(ui::UIMessage::ShowGroupCreationUserIsInTeam);
            break;
          default:
            messages->Show(ui::UIMessage::ShowGroupCreationError);
            break;
        }
      },
      // The team exists once the server says so: it is announced and paid for even when the panel has closed
      // meanwhile; only the panel's pages need the panel.
      [signalBus = _signalBus, resources = _resourceManager, cost = _teamConfig->teamCreationCost, created,
       switchPages = _guard([this] {
         _teamPanelController->SetActivePreJoinPanel(false, _teamConfig->defaultPreJoinTeamTab);
         _teamPanelController->SetActivePostJoinPanel(true, _teamConfig->defaultPostJoinTeamTab);
       })]() mutable {
        signalBus->Fire(created);
        resources->Buy(cost);
        switchPages();
      }));
}

}  // namespace tilvane::teams
