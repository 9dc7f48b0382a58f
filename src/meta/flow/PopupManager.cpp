/*
 * Runs the popup queue around Next, which takes entries from the front until one shows, the queue
 * runs dry or something tells it to wait. Each shown handler gets a callback that leads back to
 * Next, so one popup's closing starts the following one. The Show methods only place an entry,
 * close the current popup if needed and nudge the queue. Closing may finish inside the call or
 * later, and the code has to hold for both.
 */
#include "meta/flow/PopupManager.h"

#include <stdexcept>

#include "app/services/CoreMetaData.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupHandler.h"
#include "platform/di/TypeName.h"

namespace tilvane::meta {

void PopupManager::Inject(di::Injector& in) {
  in(_metaGameStateManager)(_coreMetaData)(_metaSceneData)(_popupHandlers);
}

PopupHandler* PopupManager::Find(const std::type_info* type) const {
  if (!_typeToPopupBuilt) {
    // A build that threw on a duplicate leaves the flag false and the map half filled. Clearing it
    // lets the next call start afresh and name the real duplicate again.
    _typeToPopup.clear();
    for (PopupHandler* handler : _popupHandlers) {
      const std::type_index key(typeid(*handler));
      if (!_typeToPopup.emplace(key, handler).second) {
        throw std::logic_error("[PopupManager]: two popup handlers of type " + di::TypeName(typeid(*handler)) +
                               " are bound");
      }
    }
    _typeToPopupBuilt = true;
  }
  if (type == nullptr) return nullptr;
  const auto found = _typeToPopup.find(std::type_index(*type));
  return found == _typeToPopup.end() ? nullptr : found->second;
}

bool PopupManager::QueuePopup(const std::type_info* type, bool isAutomatic) {
  PopupHandler* handler = Find(type);
  if (handler == nullptr) return false;
  _queuedPopups.push_back({handler, isAutomatic});
  return true;
}

bool PopupManager::QueuePopupNext(const std::type_info* type, bool isAutomatic) {
  PopupHandler* handler = Find(type);
  if (handler == nullptr) return false;
  _queuedPopups.push_front({handler, isAutomatic});
  return true;
}

void PopupManager::ShowPopup(const std::type_info* type, bool isAutomatic) {
  // Queued before the close, because a close that finishes at once runs Next straight away and
  // must find this entry in front. With A on screen and B queued, showing C gives C, B; A is
  // dropped.
  if (!QueuePopupNext(type, isAutomatic)) return;
  if (_currentPopup != nullptr) _currentPopup->Close();
  ShowRemainingPopups();
}

void PopupManager::ShowPopupNext(const std::type_info* type, bool isAutomatic) {
  if (QueuePopupNext(type, isAutomatic)) ShowRemainingPopups();
}

void PopupManager::ShowPopupLast(const std::type_info* type, bool isAutomatic) {
  if (QueuePopup(type, isAutomatic)) ShowRemainingPopups();
}

void PopupManager::ShowTemporaryPopup(const std::type_info* type) {
  if (!QueuePopupNext(type, false)) return;
  if (_currentPopup != nullptr) {
    // With A on screen and B queued, a temporary C gives C, B, A. A returns as a manual entry even
    // if it was first shown automatically.
    _queuedPopups.push_back({_currentPopup, false});
    _currentPopup->Close();
  }
  ShowRemainingPopups();
}

void PopupManager::ShowRemainingPopups() {
  // Cancels a stop still pending from ClosePopups, so a popup that is still closing will be
  // followed by the queue after all.
  _skipQueue = false;
  if (_currentPopup == nullptr && !_queuedPopups.empty()) Next();
}

void PopupManager::CloseCurrentPopup() {
  if (_currentPopup != nullptr) _currentPopup->Close();
}

void PopupManager::ClosePopups(bool clearQueue) {
  if (clearQueue) _queuedPopups.clear();
  if (_currentPopup != nullptr) {
    // Set before closing, since Next may run inside Close; it stays set until Next consumes it or
    // a new show request clears it.
    _skipQueue = true;
    _currentPopup->Close();
  }
}

bool PopupManager::CanShowPopups() const { return !_metaSceneData->IsInTutorial(); }

bool PopupManager::IsPopupShownInSession(const std::type_info* type) const {
  return type != nullptr && _coreMetaData->ShownPopups.contains(std::type_index(*type));
}

void PopupManager::ReportPopupShowInSession(const std::type_info* type) {
  if (Find(type) != nullptr) _coreMetaData->ShownPopups.insert(std::type_index(*type));
}

void PopupManager::ClearPopupShownInSessionRecord(const std::type_info* type) {
  if (Find(type) != nullptr) _coreMetaData->ShownPopups.erase(std::type_index(*type));
}

void PopupManager::Next() {
  for (;;) {
    _currentPopup = nullptr;
    if (_queuedPopups.empty() || _skipQueue) {
      _skipQueue = false;
      LeavePopupState();
      return;
    }
    // A copy, as pop_front destroys the element. A waiting automatic entry is left in the queue
    // for a later ShowRemainingPopups.
    const Entry entry = _queuedPopups.front();
    // Automatic entries wait for the tutorial's end, and whatever stands behind them with them.
    if (entry.isAutomatic && _metaSceneData->IsInTutorial()) {
      LeavePopupState();
      return;
    }
    _queuedPopups.pop_front();
    // Set before showing: a handler that closes itself in OnShow runs a nested Next, which
    // replaces this value or nulls it, and the check after the show relies on that.
    _currentPopup = entry.handler;
    const auto onClose = [this] { OnPopupClose(); };
    const bool shown = entry.isAutomatic ? entry.handler->ShowAutomatically(onClose) : entry.handler->Show(onClose);
    if (!shown) continue;
    // A handler that closed itself while showing has already let the following entries run.
    ReportPopupShowInSession(&typeid(*entry.handler));
    if (_currentPopup != nullptr) EnterPopupState();
    return;
  }
}

void PopupManager::EnterPopupState() {
  if (_metaGameStateManager->CurrentState() != MetaSceneState::Popup &&
      _metaGameStateManager->NextState() != MetaSceneState::Popup) {
    _metaGameStateManager->ChangeState(MetaSceneState::Popup);
  }
}

void PopupManager::LeavePopupState() {
  // Both must be Popup, so a change already under way to another state is not overridden by
  // Default.
  if (_metaGameStateManager->CurrentState() == MetaSceneState::Popup &&
      _metaGameStateManager->NextState() == MetaSceneState::Popup) {
    _metaGameStateManager->ChangeState(MetaSceneState::Default);
  }
}

}  // namespace tilvane::meta
