/*
 * Connects the join tab, the search popup and the search request. The tab's button opens a popup
 * and hooks three listeners to it; typing stores the text, and a press or a private team request
 * sends that text to the server. The reply then replaces the rows under the popup or switches its
 * hints. The popup is held by a reference that can become empty, so each use asks for it again.
 * Inject must come before Initialize, and Dispose undoes what Initialize subscribed.
 */
#include "teams/screens/TeamSearchPopUpManager.h"

#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "teams/network/requests/TeamSearcherNetwork.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/JoinTeamTabManager.h"
#include "teams/screens/TeamRowManager.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

void TeamSearchPopUpManager::Inject(di::Injector& in) {
  in(_joinTeamTab)(_factory)(_teamSearcherNetwork)(_teamEntityFactory)(_teamRowManager)(_teamConfig)(_signalBus);
}

void TeamSearchPopUpManager::Initialize() {
  _tabId = _joinTeamTab->TeamSearchNameButtonPressed().Add([this] { OnSearchButtonOfTab(); });
  _joined = _signalBus->Subscribe<TeamJoined>([this] {
    // Closing can already lead to Forget through the close event; the call below then finds no
    // popup and changes nothing.
    if (TeamSearchPopUpController* popup = _teamSearchPopUpController.Get()) popup->ClosePopup();
    Forget();
  });
  // Repeats the search with the text last stored, not with the name of the team just asked for.
  _requested = _signalBus->Subscribe<PrivateTeamRequested>([this] { Search(); });
  _initialized = true;
}

void TeamSearchPopUpManager::Dispose() {
  // Makes a second Dispose, or one without Initialize, do nothing; the pointers below may not be
  // set in that case.
  if (!_initialized) return;
  _initialized = false;
  _joinTeamTab->TeamSearchNameButtonPressed().Remove(_tabId);
  _signalBus->Unsubscribe<TeamJoined>(_joined);
  _signalBus->Unsubscribe<PrivateTeamRequested>(_requested);
  // Its rows report through this panel's managers, which end now.
  if (TeamSearchPopUpController* popup = _teamSearchPopUpController.Get()) {
    // Takes the listeners off first, since they capture this manager; the popup pointer was read
    // before, because Forget empties the reference.
    Forget();
    engine::Destroy(popup->gameObject());
  }
}

void TeamSearchPopUpManager::OnSearchButtonOfTab() {
  // A popup that is still referenced blocks a second one; Forget is what makes opening possible
  // again.
  if (_teamSearchPopUpController) return;
  TeamSearchPopUpController* popup = _factory->Create();
  if (popup == nullptr) return;
  _teamSearchPopUpController = popup;
  _closeId = popup->CloseButtonPressed().Add([this] { Forget(); });
  _changedId = popup->IDOrTeamNameChanged().Add([this](const std::string& text) { _teamNameOrID = text; });
  _searchId = popup->SearchButtonPressed().Add([this] { Search(); });
}

// Lets go of the popup without closing it. If it is already destroyed there are no listeners to
// remove and only the reference is emptied. The typed text stays stored.
void TeamSearchPopUpManager::Forget() {
  if (TeamSearchPopUpController* popup = _teamSearchPopUpController.Get()) {
    popup->CloseButtonPressed().Remove(_closeId);
    popup->IDOrTeamNameChanged().Remove(_changedId);
    popup->SearchButtonPressed().Remove(_searchId);
  }
  _teamSearchPopUpController = {};
}

void TeamSearchPopUpManager::Search() {
  TeamSearchDTO dto;
  // The one field carries either a name or an id, just as the player typed it.
  dto.name = _teamNameOrID;
  // async::Forget is the task helper, not this class's Forget, which drops the popup.
  async::Forget(_teamSearcherNetwork->SearchTeam(
      std::move(dto), _guard([this](const TeamSearchResponeDTO& reply) { OnResults(reply); }), _guard([this] {
        if (!_teamSearchPopUpController) return;
        SetActiveHints(true, true);
      })));
}

void TeamSearchPopUpManager::OnResults(const TeamSearchResponeDTO& reply) {
  TeamSearchPopUpController* popup = _teamSearchPopUpController.Get();
  if (popup == nullptr) return;
  // A reply without a list is treated like an empty list.
  if (!reply.Teams || reply.Teams->empty()) {
    SetActiveHints(true, true);
    DestroyRows();
    return;
  }
  SetActiveHints(false, false);
  _teams = reply.Teams;
  // Old rows go before new ones are made, because DestroyRows takes all children of the parent and
  // would take the new rows too.
  DestroyRows();
  for (const Team& team : *_teams)
    MakeTeamRow(*_teamEntityFactory, *_teamRowManager, *_signalBus, popup->GetTeamEntityParent(),
                SearchedTeamRow(team, _teamConfig->maxTeamMemberCount));
}

// With mutualExclusion the typing hint gets the opposite of the no-result hint: (true, true) shows
// only "no result". Without it both get the same value: (false, false) hides both, as when rows
// are shown.
void TeamSearchPopUpManager::SetActiveHints(bool mutualExclusion, bool setActive) {
  TeamSearchPopUpController* popup = _teamSearchPopUpController.Get();
  if (popup == nullptr) return;
  popup->SetActiveNoResultHint(setActive);
  popup->SetActiveHint(mutualExclusion ? !setActive : setActive);
}

void TeamSearchPopUpManager::DestroyRows() {
  TeamSearchPopUpController* popup = _teamSearchPopUpController.Get();
  if (popup == nullptr) return;
  engine::Transform& parent = popup->GetTeamEntityParent();
  for (int i = 0; i < parent.ChildCount(); ++i) engine::Destroy(parent.GetChild(i)->gameObject());
}

}  // namespace tilvane::teams
