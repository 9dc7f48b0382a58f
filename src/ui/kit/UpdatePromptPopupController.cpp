/*
 * Wires the prompt's buttons to the actions handed to Setup and keeps the close action until the
 * popup closes. Cancelling only asks for the popup to close; it is OnClose that runs the action.
 */
#include "ui/kit/UpdatePromptPopupController.h"

#include <utility>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void UpdatePromptPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void UpdatePromptPopupController::Setup(std::function<void()> updateAction, std::function<void()> closeAction,
                                        bool isForced) {
  _closeAction = std::move(closeAction);
  if (cancelButton != nullptr) cancelButton->gameObject().SetActive(!isForced);
  if (closeButton != nullptr) closeButton->gameObject().SetActive(!isForced);
  auto update = [action = std::move(updateAction)] {
    if (action) action();
  };
  auto cancel = [this] { ClosePopup(); };
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(updateButton, update, true, 0.5f);
    _uiEventManager->SetButtonListener(cancelButton, cancel, true, 0.5f);
    return;
  }
  if (updateButton != nullptr) updateButton->onClick.Add(update);
  if (cancelButton != nullptr) cancelButton->onClick.Add(cancel);
}

void UpdatePromptPopupController::OnClose() {
  // The action is moved out before it runs, so a second OnClose, even one made from inside the
  // action, finds it empty and runs nothing.
  if (auto action = std::exchange(_closeAction, nullptr)) action();
}

}  // namespace tilvane::ui
