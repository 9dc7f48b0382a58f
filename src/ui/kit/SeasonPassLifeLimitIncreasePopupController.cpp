/*
 * On start, asks the optionally injected event manager to call ClosePopup when the popup's button
 * is pressed.
 */
#include "ui/kit/SeasonPassLifeLimitIncreasePopupController.h"

#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void SeasonPassLifeLimitIncreasePopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void SeasonPassLifeLimitIncreasePopupController::Start() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { ClosePopup(); });
}

}  // namespace tilvane::ui
