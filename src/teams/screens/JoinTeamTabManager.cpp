/*
 * Fills the tab with team rows and handles its random team button. Reaching the tab's state
 * subscribes to the view and, where needed, requests teams; the reply becomes models in `_models`
 * and then a row for each model. A press on a row and a random team both end in a RowClicked
 * signal. Replies run through `_guard`, so one that arrives after the manager is gone is dropped.
 */
#include "teams/screens/JoinTeamTabManager.h"

#include "app/services/Utils.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/network/requests/JoinableTeamsNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/TeamRowManager.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

TeamEntityController* MakeTeamRow(TeamEntityController::Factory& factory, TeamRowManager& rowManager,
                                  di::SignalBus& signalBus, engine::Transform& parent, const TeamRowModel& model) {
  // Both callbacks hold references, so the row manager and the signal bus must outlive the row.
  TeamEntityController* row = factory.Create(
      [&rowManager](const TeamRowModel& reported, TeamEntityController& view) { rowManager.ReportTeam(reported, view); },
      [&signalBus](const TeamRowModel& pressed) { signalBus.Fire(RowClicked(pressed)); }, model);
  if (row != nullptr) app::Utils::ChangeItemParent(row->transform(), parent);
  return row;
}

void JoinTeamTabManager::Inject(di::Injector& in) {
  in(_view)(_joinableTeamsNetwork)(_randomJoinTeamNetwork)(_teamEntityFactory)(_teamRowManager)(_teamGeneralData)(
      _playerPrefsManager)(_teamConfig)(_signalBus);
}

void JoinTeamTabManager::OnDispose() {
  Unsubscribe();
  TabManagerBase::OnDispose();
}

void JoinTeamTabManager::OnTargetStateReached() {
  if (!_subscribed) {
    _subscribed = true;
    // The search popup's manager answers the search button.
    _searchId = _view->TeamSearchNameButtonPressed().Add([] {});
    _randomId = _view->RandomTeamSearchButtonPressed().Add([this] { OnRandomTeamSearchButtonPressed(); });
  }
  if (_teamGeneralData->ReloadState) {
    // Reset at once so that one reload mark causes one new request, not one on each later visit.
    _teamGeneralData->ReloadState = false;
    ClearRows();
    RequestTeams();
    return;
  }
  // The first visit finds no models and no flag, so it asks. If that reply was empty or failed,
  // the next visit still finds no models, but the flag is set and it returns.
  if (!_models.empty() || _isInitialized) return;
  RequestTeams();
}

void JoinTeamTabManager::OnStateExitedReached() { Unsubscribe(); }

void JoinTeamTabManager::Unsubscribe() {
  // Leaving the state and disposal both come here; the flag turns a second call into nothing, so
  // the ids are removed once.
  if (!_subscribed) return;
  _subscribed = false;
  _view->TeamSearchNameButtonPressed().Remove(_searchId);
  _view->RandomTeamSearchButtonPressed().Remove(_randomId);
}

void JoinTeamTabManager::ClearRows() {
  engine::Transform& parent = _view->GetTeamEntityParent();
  for (int i = 0; i < parent.ChildCount(); ++i) engine::Destroy(parent.GetChild(i)->gameObject());
  _models.clear();
}

void JoinTeamTabManager::RequestTeams() {
  // Set before the reply, so coming back to the tab while the request is still running does not
  // send another.
  _isInitialized = true;
  async::Forget(_joinableTeamsNetwork->GetJoinableTeams(
      _playerPrefsManager->CoreGameData->CurrentLevel(),
      _guard([this](const RecommendTeamsReponseDTO& reply) { OnTeamsReceived(reply); }), [] {}));
}

void JoinTeamTabManager::OnTeamsReceived(const RecommendTeamsReponseDTO& reply) {
  _models.clear();
  for (const Team& team : reply.groups) _models.push_back(RecommendedTeamRow(team, _teamConfig->maxTeamMemberCount));
  // Rows are made in a second pass, once `_models` has stopped growing, so no push_back can move a
  // model while a row is being built from it.
  for (const TeamRowModel& model : _models)
    MakeTeamRow(*_teamEntityFactory, *_teamRowManager, *_signalBus, _view->GetTeamEntityParent(), model);
}

void JoinTeamTabManager::OnRandomTeamSearchButtonPressed() {
  async::Forget(_randomJoinTeamNetwork->GetRandomTeam(
      _guard([this](const Team& team) {
        _randomTeamInfo = team;
        _signalBus->Fire(RowClicked(RandomTeamRow(team, _teamConfig->maxTeamMemberCount)));
      }),
      [] {}));
}

}  // namespace tilvane::teams
