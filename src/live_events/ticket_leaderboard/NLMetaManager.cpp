/*
 * Turns a request to open the event into one screen, chosen from the event state, the saved data
 * and what the map shows. OpenNL handles the pre-active message and passes the later states to
 * OpenNLState, whose checks run in a fixed order and end at the first that applies. The name
 * prompt and the refresh both call back into OpenNLState, so each pass reads the state afresh.
 */
#include "live_events/ticket_leaderboard/NLMetaManager.h"

#include "app/config/NLConfigs.h"
#include "app/services/CoreMetaData.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/ticket_leaderboard/INLMapScreens.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "platform/di/Injector.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {

void NLMetaManager::Inject(di::Injector& in) {
  in.Optional(_nlManager)
      .Optional(_playerPrefsManager)
      .Optional(_configs)
      .Optional(_coreMetaData)
      .Optional(_livePopups);
}

void NLMetaManager::OpenNL() {
  if (!_nlManager) return;
  switch (_nlManager->GetEventState()) {
    case EventState::PreActive:
      if (_screens) _screens->ShowNLPreActive();
      return;
    case EventState::Active:
    case EventState::ReadyToActivate:
    case EventState::PostActive: OpenNLState(); return;
    default: return;
  }
}

void NLMetaManager::OpenNLState() {
  if (!_nlManager) return;
  const EventState state = _nlManager->GetEventState();
  if (state != EventState::Active && state != EventState::ReadyToActivate && state != EventState::PostActive) return;
  // The event opens through its activation scenario first.
  if (_nlManager->IsShowingScenario || !_nlManager->IsScenarioShown()) return;
  const bool livePopupOnScreen = _screens && _screens->IsLiveEventPopupOnScreen();
  storage::NLData* data = _playerPrefsManager ? _playerPrefsManager->NLData : nullptr;
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  // Missing settings count as having no name.
  const bool noName = !settings || settings->PlayerName().empty();
  // The saved flag alone does not skip the prompt: with the flag set and an empty name it is shown
  // again, with the flag set and a name it is passed over.
  if (state == EventState::Active && data && (!data->IsNameInputShown() || noName)) {
    // Set before the prompt because its callback runs this method again; with a name entered, that
    // pass then gets beyond this check.
    data->SetIsNameInputShown(true);
    if (_screens)
      _screens->ShowNameInput([this] { OpenNLState(); });
    return;
  }
  if (state == EventState::ReadyToActivate && !livePopupOnScreen) {
    if (_livePopups) _livePopups->ShowPopup(*_nlManager);
    return;
  }
  if (_nlManager->IsLeaderboardDataFetched) {
    if (state != EventState::ReadyToActivate || livePopupOnScreen) {
      if (_screens) _screens->ShowNLMainPopup();
    }
    return;
  }
  // With the activation popup up and no data, the error appears only right after the scenario;
  // otherwise the popup stays undisturbed.
  if (state == EventState::ReadyToActivate && livePopupOnScreen && !_nlManager->IsScenarioJustShown) return;
  if (_screens) _screens->ShowNLError([this] { RefreshAndOpen(); });
}

void NLMetaManager::RefreshAndOpen() {
  if (_screens) _screens->ShowLoading();
  if (!_nlManager) return;
  // The overlay goes before the next screen is chosen. If the data is still not fetched,
  // OpenNLState can end at the error message, whose retry comes back here.
  _nlManager->InitializeData([this] {
    if (_screens) _screens->HideLoading();
    OpenNLState();
  });
}

bool NLMetaManager::ShouldShowMainScreen() const {
  if (!_nlManager || !_coreMetaData || !_playerPrefsManager || !_playerPrefsManager->NLData) return false;
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::NL && _nlManager->IsActive() &&
         _playerPrefsManager->NLData->IsMainScreenShown();
}

bool NLMetaManager::ShouldOpenNL() {
  // With no map attached, the popup counts as not shown.
  return _nlManager && _nlManager->IsPostActive() && !(_screens && _screens->IsNLPopupShown());
}

bool NLMetaManager::IsLeaderboardDataFetched() const { return _nlManager && _nlManager->IsLeaderboardDataFetched; }

void NLMetaManager::OnActivationScenarioDone() { RefreshAndOpen(); }

void NLMetaManager::MoveCameraToNLStage() {
  if (_screens && _configs)
    _screens->MoveCamera(_configs->cameraPosition, _configs->cameraZoom, _configs->cameraMovementDuration);
}

}  // namespace tilvane::live_events
