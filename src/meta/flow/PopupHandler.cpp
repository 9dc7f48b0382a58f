/*
 * Keeps a popup kind's idle or showing state and guards it, so that a second show is refused and a
 * repeated OnClose calls nothing.
 */
#include "meta/flow/PopupHandler.h"

#include <utility>

namespace tilvane::meta {

bool PopupHandler::Close() {
  if (!_showing) return false;
  ClosePopup();
  return true;
}

void PopupHandler::OnClose() {
  if (!_showing) return;
  _showing = false;
  // Kept: the next show replaces it.
  if (_onClose) _onClose();
}

bool PopupHandler::Show(std::function<void()> onClose) { return Begin(std::move(onClose), false); }

bool PopupHandler::ShowAutomatically(std::function<void()> onClose) { return Begin(std::move(onClose), true); }

bool PopupHandler::Begin(std::function<void()> onClose, bool automatically) {
  if (_showing || !CanShow()) return false;
  _isAutomaticallyShown = automatically;
  _onClose = std::move(onClose);
  // Set before the popup is made: OnClose ignores an idle handler, so a popup closing itself
  // during creation or OnShow would otherwise never reach the callback.
  _showing = true;
  if (automatically) {
    CreatePopupAutomatically();
  } else {
    CreatePopup();
  }
  OnShow();
  return true;
}

}  // namespace tilvane::meta
