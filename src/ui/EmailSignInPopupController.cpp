#include "ui/EmailSignInPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "server/EmailCredentials.h"
#include "server/IErrorMessages.h"
#include "ui/PopupWidgets.h"

namespace tilvane::ui {

void EmailSignInPopupController::Factory::Inject(di::Injector& in) { in.Optional(_uiMessageManager); }

EmailSignInPopupController& EmailSignInPopupController::Factory::Create(OnComplete onComplete) {
  auto& root = engine::GameObject::Create("EmailSignInPopup");
  auto& panel = PopupWidgets::Screen(root, 940);
  auto& popup = root.AddComponent<EmailSignInPopupController>();
  popup._onComplete = std::move(onComplete);
  popup._uiMessageManager = _uiMessageManager;
  PopupWidgets::Label(panel, "Title", "Sign in with e-mail", 56, {840, 120}, {0, 340});
  popup.emailField = &PopupWidgets::Field(panel, "EmailField", "E-mail", EmailCharacterLimit, {0, 160});
  popup.emailField->contentType = gui::InputField::ContentType::EmailAddress;
  popup.passwordField = &PopupWidgets::Field(panel, "PasswordField", "Password", PasswordCharacterLimit, {0, 0});
  popup.passwordField->contentType = gui::InputField::ContentType::Password;
  popup.confirmButton = &PopupWidgets::Button(panel, "ConfirmButton", "Sign in", {200, -300});
  popup.cancelButton = &PopupWidgets::Button(panel, "CancelButton", "Cancel", {-200, -300});
  popup.confirmButton->onClick.Add([&popup] { popup.OnConfirm(); });
  popup.cancelButton->onClick.Add([&popup] { popup.OnCancel(); });
  return popup;
}

void EmailSignInPopupController::OnConfirm() {
  const std::string email = emailField->GetText();
  const std::string password = passwordField->GetText();
  if (const auto problem = server::EmailCredentials::Check(email, password)) {
    if (_uiMessageManager) _uiMessageManager->ShowErrorMessage(*problem);
    return;
  }
  Close(email, password);
}

void EmailSignInPopupController::OnCancel() { Close(std::nullopt, std::nullopt); }

void EmailSignInPopupController::Close(std::optional<std::string> email, std::optional<std::string> password) {
  if (_closed) return;
  _closed = true;
  OnComplete onComplete = std::move(_onComplete);
  engine::Destroy(gameObject());
  if (onComplete) onComplete(std::move(email), std::move(password));
}

}  // namespace tilvane::ui
