/*
 * Chooses the popup for the two squid-game events by a chain of early exits: no saved data opens
 * nothing, an activation popup not yet marked as shown comes first, and otherwise the main popup
 * follows. The two versions differ in the hint step.
 */
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "platform/di/Injector.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::meta {

void SquidGameMetaManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_squidGameManager).Optional(_tournamentManager);
}

void SquidGameMetaManager::OpenPopup() {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  if (!_playerPrefsManager->SquidGameData->IsActivationPopupShown()) {
    if (OpenActivationPopup) OpenActivationPopup();
    return;
  }
  if (_tournamentManager && !_tournamentManager->IsLeaderboardDataFetched) _tournamentManager->InitializeData();
  // The count is refreshed before the main popup opens, and a due hint does not stop that popup
  // here.
  if (_squidGameManager && _squidGameManager->CanShowHintPopup()) _squidGameManager->UpdateNumberOfDoneMissions();
  if (OpenMainPopup) OpenMainPopup();
}

void NewSquidGameMetaManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_newSquidGameManager).Optional(_tournamentManager);
}

void NewSquidGameMetaManager::OpenPopup() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  if (!_playerPrefsManager->NewSquidGameData->IsActivationPopupShown()) {
    if (OpenActivationPopup) OpenActivationPopup();
    return;
  }
  // This stands before the hint's return, so the leaderboard is requested even when the hint opens
  // first.
  if (_tournamentManager && !_tournamentManager->IsLeaderboardDataFetched) _tournamentManager->InitializeData();
  // Nothing here sets IsHintPopupShown; until it is set, a due hint keeps taking the main popup's
  // place.
  if (_newSquidGameManager && !_newSquidGameManager->IsHintPopupShown && _newSquidGameManager->CanShowHintPopup()) {
    if (OpenHintPopup) OpenHintPopup();
    return;
  }
  if (OpenMainPopup) OpenMainPopup();
}

}  // namespace tilvane::meta
