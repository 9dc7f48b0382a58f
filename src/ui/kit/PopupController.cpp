/*
 * Closes a popup through the PopupUIController on the same object; without one, ClosePopup does
 * nothing.
 */
#include "ui/kit/PopupController.h"

#include "platform/engine/GameObject.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::ui {

PopupUIController* PopupController::GetPopupUIController() const {
  return gameObject().GetComponent<PopupUIController>();
}

void PopupController::ClosePopup() {
  if (PopupUIController* ui = GetPopupUIController()) ui->OnClose();
}

}  // namespace tilvane::ui
