/*
 * Start hands both button actions to the event manager, so injection has to come before it; the
 * mail service is optional, and without it the support button does nothing.
 */
#include "ui/kit/BannedPopupController.h"

#include "app/services/LogicUtility.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void BannedPopupController::Inject(di::Injector& in) { in(_uiEventManager).Optional(_logicUtility); }

void BannedPopupController::Start() {
  _uiEventManager->SetButtonListener(exitButton, [] { device::Application::Quit(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(callSupportButton, [this] {
    if (_logicUtility != nullptr) _logicUtility->SendEmail(SupportMailText);
  }, true, 0.5f);
}

}  // namespace tilvane::ui
