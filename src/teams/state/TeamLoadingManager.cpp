/*
 * Passes loading starts and finishes on to the signal bus or the overlay, and keeps no count of
 * its own. Inject must run first, since the methods use its pointers directly.
 */
#include "teams/state/TeamLoadingManager.h"

#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

void TeamLoadingManager::Inject(di::Injector& in) { in(_signalBus)(_uiEventManager)(_teamConfig); }

// Start and finish share one signal type and differ only in its flag.
void TeamLoadingManager::StartInPopupLoading() { _signalBus->Fire(TeamLoading{true}); }
void TeamLoadingManager::FinishInPopupLoading() { _signalBus->Fire(TeamLoading{false}); }

void TeamLoadingManager::StartScreenLoading() {
  _uiEventManager->StartLoading(false, true, _teamConfig->TeamNetworkTimeOut(), false, false);
}
void TeamLoadingManager::FinishScreenLoading() { _uiEventManager->FinishLoading(false); }

}  // namespace tilvane::teams
