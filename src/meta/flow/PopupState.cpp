/*
 * Passes the state's entry and exit on to PopupManager, holding no queue itself.
 */
#include "meta/flow/PopupState.h"

#include "meta/flow/PopupManager.h"

namespace tilvane::meta {

void PopupState::Initialize() { _popupManager->ShowRemainingPopups(); }

void PopupState::Dispose() { _popupManager->ClosePopups(false); }

}  // namespace tilvane::meta
