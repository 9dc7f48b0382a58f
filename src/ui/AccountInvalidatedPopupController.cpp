/*
 * Builds the account problem popup in code and lets the player leave it by one of two actions. The
 * factory stores both actions in the popup and wires the buttons; relogin and reset go through
 * CloseAndRun, which lets only the first of them take effect. The support button bypasses it, so
 * the popup stays open after the mail link is opened.
 */
#include "ui/AccountInvalidatedPopupController.h"

#include "app/config/BuildConfigs.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/PopupWidgets.h"

namespace tilvane::ui {

// Without build configs the popup still works, but its support button does nothing.
void AccountInvalidatedPopupController::Factory::Inject(di::Injector& in) { in.Optional(_buildConfigs); }

AccountInvalidatedPopupController& AccountInvalidatedPopupController::Factory::Create(bool accountNotFound,
                                                                                      std::function<void()> relogin,
                                                                                      std::function<void()> reset) {
  auto& root = engine::GameObject::Create("AccountInvalidatedPopup");
  auto& panel = PopupWidgets::Screen(root, 945);
  auto& popup = root.AddComponent<AccountInvalidatedPopupController>();
  popup._relogin = std::move(relogin);
  popup._reset = std::move(reset);
  PopupWidgets::Label(panel, "Title", "Account problem", 56, {840, 120}, {0, 340});
  popup.description = &PopupWidgets::Label(panel, "Description",
                                           accountNotFound ? AccountNotFoundDescription : NormalDescription, 40,
                                           {840, 300}, {0, 120});
  popup.reloginButton = &PopupWidgets::Button(panel, "ReloginButton", "Sign in again", {0, -120});
  popup.resetButton = &PopupWidgets::Button(panel, "ResetButton", "New game", {0, -260});
  popup.supportButton = &PopupWidgets::Button(panel, "SupportButton", "Support", {0, -400});
  popup.reloginButton->onClick.Add([&popup] { popup.CloseAndRun(popup._relogin); });
  popup.resetButton->onClick.Add([&popup] { popup.CloseAndRun(popup._reset); });
  // The address is copied into the click handler, so the button needs neither the factory nor the
  // configs later.
  const std::string supportMail = _buildConfigs ? _buildConfigs->supportMail : std::string();
  popup.supportButton->onClick.Add([supportMail] {
    if (!supportMail.empty()) device::Application::OpenURL("mailto:" + supportMail + "?body=");
  });
  return popup;
}

// The flag makes a second click, on the same button or the other, do nothing, so relogin and reset
// can never both run.
void AccountInvalidatedPopupController::CloseAndRun(const std::function<void()>& action) {
  if (_closed) return;
  _closed = true;
  // The argument refers to a member of this popup, which is about to be destroyed, so the function
  // is copied to a local first and run from there. An empty action just closes the popup.
  std::function<void()> run = action;
  engine::Destroy(gameObject());
  if (run) run();
}

}  // namespace tilvane::ui
