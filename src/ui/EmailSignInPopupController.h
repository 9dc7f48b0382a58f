// The e-mail sign-in popup: an e-mail field (at most 256 characters), a masked password field (at most
// 128), a confirm and a cancel button. Confirm closes the popup only when the two values pass the local
// check (else the check's message shows and the popup stays with the typed values); cancel closes it with no
// values. Closing calls the completion action once: with the confirmed e-mail and password, or with two
// empty values. The password shows as one "*" per character; only the newest character shows itself, for
// RevealSeconds after it was typed. Once the completion action has run the popup keeps no password.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "server/AccountPopups.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui

namespace tilvane::server {
class IErrorMessages;
}

namespace tilvane::ui {

class EmailSignInPopupController final : public engine::Component {
 public:
  using OnComplete = server::IEmailSignInPopups::OnComplete;

  static constexpr int EmailCharacterLimit = 256;
  static constexpr int PasswordCharacterLimit = 128;
  static constexpr float RevealSeconds = 1.0f;

  // The popups of the server's e-mail sign-in (server::IEmailSignInPopups).
  class Factory : public server::IEmailSignInPopups {
   public:
    void Inject(di::Injector& in);
    virtual EmailSignInPopupController& Create(OnComplete onComplete);
    void ShowEmailSignIn(OnComplete onComplete) override { Create(std::move(onComplete)); }

   private:
    server::IErrorMessages* _uiMessageManager = nullptr;
  };

  gui::InputField* emailField = nullptr;
  gui::InputField* passwordField = nullptr;
  gui::Button* confirmButton = nullptr;
  gui::Button* cancelButton = nullptr;
  // What the player sees of the two values.
  gui::Text* emailInputValue = nullptr;
  gui::Text* passwordInputValue = nullptr;

  void OnConfirm();
  void OnCancel();

  // Whether the popup still holds any typed or confirmed password (false once it has closed).
  bool KeepsPassword() const { return !_password.empty() || (_resultPassword && !_resultPassword->empty()); }

 protected:
  void Update() override;

 private:
  void OnEmailChanged(const std::string& text);
  void OnPasswordChanged(const std::string& text);
  void ShowPassword(bool revealNewest);
  void ForgetPassword();
  void Close(std::optional<std::string> email, std::optional<std::string> password);

  std::string _email;
  std::string _password;
  std::optional<std::string> _resultEmail;
  std::optional<std::string> _resultPassword;
  float _revealLeft = 0.0f;
  OnComplete _onComplete;
  server::IErrorMessages* _uiMessageManager = nullptr;
  bool _closed = false;
};

}  // namespace tilvane::ui
