/*
 * Drives the team panel's view: which group of pages shows, which tab button is pressed, the
 * header, the loading mark and the touch catcher. Inject creates the panel's scope, OnEnable
 * connects the info button and three signals, and OnDisable undoes both. Page changes and clicks
 * leave through events, so whoever shows the panel must add its handlers before calling
 * SetActivePreJoinPanel or SetActivePostJoinPanel.
 */
#include "teams/screens/TeamPanelController.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/PointerDownHandler.h"
#include "teams/screens/TeamNameController.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

// Defined here, where TeamPanelScope is a complete type, as the unique_ptr member requires.
TeamPanelController::TeamPanelController() = default;

TeamPanelController::~TeamPanelController() {
  *_alive = false;
  // Members are destroyed in reverse order of declaration, so without this the panel's events
  // would go before the scope that was given *this.
  _scope.reset();
}

void TeamPanelController::Inject(di::Injector& in) {
  in.Arg(_openerTab);
  in(_teamAvatarsConfig)(_teamConfig)(_signalBus)(_uiEventManager)(_coroutineHandler);
  // Must be set before Scope(), which makes nothing while the container is null.
  _container = &in.Container();
  // The pages' views are wired before their first frame.
  Scope();
}

// The container stays set after EndScope, so a later call makes a new scope.
TeamPanelScope* TeamPanelController::Scope() {
  if (_scope == nullptr && _container != nullptr) _scope = std::make_unique<TeamPanelScope>(*_container, *this);
  return _scope.get();
}

void TeamPanelController::EndScope() { _scope.reset(); }

void TeamPanelController::Awake() {
  if (pointerDownHandler != nullptr) pointerDownHandler->gameObject().SetActive(false);
  if (loadingObject != nullptr) loadingObject->SetActive(false);
}

void TeamPanelController::OnEnable() {
  // Set on each enable, ahead of the subscription guard, because OnDisable clears the button's
  // listeners.
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(infoButton, [this] { _onInfoButtonClick.Invoke(); }, true, 0.5f);
  if (_signalBus == nullptr || _subscribed) return;
  _loading = _signalBus->Subscribe<TeamLoading>([this](const TeamLoading& s) { SetLoadingObject(s.ActiveState); });
  _activatePointer = _signalBus->Subscribe<ActivatePointerHandler>([this] {
    if (pointerDownHandler != nullptr) pointerDownHandler->gameObject().SetActive(true);
  });
  _deactivatePointer = _signalBus->Subscribe<DeActivatePointerHandler>([this] {
    if (pointerDownHandler != nullptr) pointerDownHandler->gameObject().SetActive(false);
  });
  _subscribed = true;
}

void TeamPanelController::OnDisable() {
  if (infoButton != nullptr) infoButton->onClick.Clear();
  Unsubscribe();
}

void TeamPanelController::OnDestroy() {
  Unsubscribe();
  _scope.reset();
}

void TeamPanelController::Unsubscribe() {
  if (!_subscribed) return;
  _signalBus->Unsubscribe<TeamLoading>(_loading);
  _signalBus->Unsubscribe<ActivatePointerHandler>(_activatePointer);
  _signalBus->Unsubscribe<DeActivatePointerHandler>(_deactivatePointer);
  _subscribed = false;
}

void TeamPanelController::SetActivePreJoinPanel(bool activeState, TeamTab tab) {
  SetActiveGroup(preJoinTeamGameObjects, activeState, tab,
                 _teamConfig != nullptr ? _teamConfig->defaultPreJoinTeamTab : TeamTab::None, _preJoinPanelEnabled);
}

void TeamPanelController::SetActivePostJoinPanel(bool activeState, TeamTab tab) {
  SetActiveGroup(postJoinTeamObjects, activeState, tab,
                 _teamConfig != nullptr ? _teamConfig->defaultPostJoinTeamTab : TeamTab::None, _postJoinPanelEnabled);
}

// Shows or hides one group. When showing, it announces the tab, then presses that tab's button.
// TeamTab::None stands for the fallback: a call with None and a configured default of X opens X.
void TeamPanelController::SetActiveGroup(const std::vector<engine::GameObject*>& group, bool activeState, TeamTab tab,
                                         TeamTab fallback, core::Event<TeamTab>& event) {
  if (tab == TeamTab::None) tab = fallback;
  for (engine::GameObject* object : group)
    if (object != nullptr) object->SetActive(activeState);
  // Hiding raises no event and leaves the buttons alone, so the group being hidden cannot change
  // the page of the one being shown.
  if (!activeState) return;
  event.Invoke(tab);
  // The list is released as a whole first, so that only the chosen button ends up pressed.
  for (TabButtonController* button : tabButtonControllers)
    if (button != nullptr) button->GoToUnPressedState();
  for (TabButtonController* button : tabButtonControllers) {
    if (button != nullptr && button->teamTab == tab) {
      button->GoToPressedState();
      return;
    }
  }
  app::LogHelper::WriteWarning("[TeamPanelController]: no tab button for tab " + std::to_string(static_cast<int>(tab)) +
                               "; its page shows with no pressed button.");
}

void TeamPanelController::SetTeamAvatar(int avatarID) {
  if (teamBadgePopUpController != nullptr && _teamAvatarsConfig != nullptr)
    teamBadgePopUpController->UpdateController(BadgeOf(*_teamAvatarsConfig, avatarID));
}

void TeamPanelController::SetTeamName(std::string_view text) {
  if (teamNameController != nullptr) teamNameController->SetTeamNameText(text);
}

void TeamPanelController::SetLoadingObject(bool active) {
  if (loadingObject == nullptr) return;
  loadingObject->SetActive(active);
  if (!active || _coroutineHandler == nullptr) return;
  const float timeOut = _teamConfig != nullptr ? _teamConfig->teamNetworkTimeOut : 0.0f;
  // The lambda holds its own share of the flag, which therefore outlives the panel; `this` is
  // touched only after the flag says the panel still lives. With a time-out of 10 seconds and
  // starts at 0 and 6, the mark hides at 10.
  _coroutineHandler->ActionAfterDelay(timeOut, [alive = _alive, this] {
    if (*alive && loadingObject != nullptr) loadingObject->SetActive(false);
  });
}

}  // namespace tilvane::teams
