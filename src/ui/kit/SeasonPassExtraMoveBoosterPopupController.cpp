/*
 * Binds the popup's button to ClosePopup on start, through the event manager that Inject requests
 * as an optional dependency.
 */
#include "ui/kit/SeasonPassExtraMoveBoosterPopupController.h"

#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void SeasonPassExtraMoveBoosterPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void SeasonPassExtraMoveBoosterPopupController::Start() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { ClosePopup(); });
}

}  // namespace tilvane::ui
