/*
 * Runs the message popup's own Start first, then sets the icon if there is an image.
 */
#include "ui/kit/ErrorPopupController.h"

#include "platform/gui/Image.h"

namespace tilvane::ui {

void ErrorPopupController::Start() {
  MessagePopupController::Start();
  if (image != nullptr) image->sprite = _content.Icon;
}

}  // namespace tilvane::ui
