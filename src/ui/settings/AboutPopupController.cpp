#include "ui/settings/AboutPopupController.h"

#include "app/config/BuildConfigs.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void AboutPopupController::Inject(di::Injector& in) {
  in(_uiEventManager).Optional(_buildConfigs);
  const app::BuildConfigs* build = _buildConfigs;
  _uiEventManager->SetButtonListener(termsOfUseButton, [build] {
    if (build != nullptr) device::Application::OpenURL(build->termsOfUseLink);
  }, true, 0.5f);
  _uiEventManager->SetButtonListener(privacyPolicyButton, [build] {
    if (build != nullptr) device::Application::OpenURL(build->privacyPolicyLink);
  }, true, 0.5f);
  for (gui::Text* text : versionTexts)
    if (text != nullptr) text->SetText(device::Application::Version());
}

}  // namespace tilvane::ui
