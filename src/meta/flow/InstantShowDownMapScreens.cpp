/*
 * Registers itself with the showdown manager on Initialize and withdraws on Dispose, so that the
 * manager can ask the map to close the showdown popup. Both services are optional, and each call
 * does nothing without its own.
 */
#include "meta/flow/InstantShowDownMapScreens.h"

#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void InstantShowDownMapScreens::Inject(di::Injector& in) { in.Optional(_manager).Optional(_popupManager); }

void InstantShowDownMapScreens::Initialize() {
  if (_manager) _manager->AttachMap(this);
}

void InstantShowDownMapScreens::Dispose() {
  if (_manager) _manager->DetachMap(this);
}

void InstantShowDownMapScreens::CloseInstantShowDownPopup() {
  if (_popupManager) _popupManager->ClosePopup<InstantShowDownPopupHandler>();
}

}  // namespace tilvane::meta
