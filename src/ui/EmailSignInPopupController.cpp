/*
 * Builds the e-mail sign-in form and reports its outcome through one completion callback. Field
 * events keep _email and _password current, and the popup draws the password label itself, masked
 * except for a newest character that Update hides after a delay. Confirming checks the input first
 * and stays open on a problem; both a valid confirm and a cancel end in Close, which reports once.
 */
#include "ui/EmailSignInPopupController.h"

#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "platform/text/Utf8.h"
#include "server/EmailCredentials.h"
#include "server/IErrorMessages.h"
#include "ui/PopupWidgets.h"

namespace tilvane::ui {

// The message manager is optional; without it, rejected input keeps the popup open but shows no
// message.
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
  popup.emailInputValue = popup.emailField->textComponent.Get();
  // The popup writes the password's label itself, with the newest character's brief reveal.
  popup.passwordInputValue = popup.passwordField->textComponent.Get();
  // The label had to be fetched from the field before this line, since the field's own reference
  // is now empty. From here on only the popup writes to that label.
  popup.passwordField->textComponent = engine::Ref<gui::Text>();
  popup.emailField->onValueChanged.Add([&popup](const std::string& text) { popup.OnEmailChanged(text); });
  popup.passwordField->onValueChanged.Add([&popup](const std::string& text) { popup.OnPasswordChanged(text); });
  popup.confirmButton = &PopupWidgets::Button(panel, "ConfirmButton", "Sign in", {200, -300});
  popup.cancelButton = &PopupWidgets::Button(panel, "CancelButton", "Cancel", {-200, -300});
  popup.confirmButton->onClick.Add([&popup] { popup.OnConfirm(); });
  popup.cancelButton->onClick.Add([&popup] { popup.OnCancel(); });
  return popup;
}

void EmailSignInPopupController::OnEmailChanged(const std::string& text) {
  _email = text;
  if (emailInputValue) emailInputValue->SetPlainText(text);
}

// Only a longer text counts as typing. Going from "ab" to "abc" shows "**c", while deleting or
// replacing with equal length masks everything. The old password must be measured before it is
// overwritten.
void EmailSignInPopupController::OnPasswordChanged(const std::string& text) {
  const bool grew = text::Utf8::Length(text) > text::Utf8::Length(_password);
  _password = text;
  ShowPassword(grew);
}

// Lengths are counted with the UTF-8 helpers, not in bytes, so a multi-byte character gets one
// star. For "abc" the label reads "**c" with the reveal and "***" without; an empty password gives
// an empty label and no timer.
void EmailSignInPopupController::ShowPassword(bool revealNewest) {
  const std::size_t length = text::Utf8::Length(_password);
  _revealLeft = revealNewest && length > 0 ? RevealSeconds : 0.0f;
  if (passwordInputValue == nullptr) return;
  std::string shown(revealNewest && length > 0 ? length - 1 : length, '*');
  if (revealNewest && length > 0) shown += text::Utf8::Substring(_password, length - 1, 1);
  passwordInputValue->SetPlainText(shown);
}

void EmailSignInPopupController::Update() {
  if (_revealLeft <= 0.0f) return;
  // Unscaled time lets the reveal run out even while the game's time scale is zero.
  _revealLeft -= core::Time::UnscaledDeltaTime();
  if (_revealLeft <= 0.0f) ShowPassword(false);
}

// The input is copied into the result fields and checked there. On a problem these are cleared
// again while the typed text stays, so the player can correct it and confirm again.
void EmailSignInPopupController::OnConfirm() {
  _resultEmail = _email;
  _resultPassword = _password;
  if (const auto problem = server::EmailCredentials::Check(*_resultEmail, *_resultPassword)) {
    _resultEmail.reset();
    _resultPassword.reset();
    if (_uiMessageManager) _uiMessageManager->ShowErrorMessage(*problem);
    return;
  }
  Close(_resultEmail, _resultPassword);
}

void EmailSignInPopupController::ForgetPassword() {
  _password.clear();
  _resultPassword.reset();
  // Set without notification, so that clearing the field does not call OnPasswordChanged; the
  // label is therefore emptied separately.
  if (passwordField) passwordField->SetTextWithoutNotify("");
  if (passwordInputValue) passwordInputValue->SetPlainText("");
}

// Two empty optionals tell the callback that the player cancelled, as a confirm always passes both
// values.
void EmailSignInPopupController::OnCancel() { Close(std::nullopt, std::nullopt); }

void EmailSignInPopupController::Close(std::optional<std::string> email, std::optional<std::string> password) {
  // Confirm and cancel share this guard, so the callback runs at most once.
  if (_closed) return;
  _closed = true;
  OnComplete onComplete = std::move(_onComplete);
  engine::Destroy(gameObject());
  if (onComplete) onComplete(std::move(email), std::move(password));
  ForgetPassword();
}

}  // namespace tilvane::ui
