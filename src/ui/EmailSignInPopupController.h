// The e-mail sign-in popup: an e-mail field (at most 256 characters), a masked password field (at most
// 128), a confirm and a cancel button. Confirm closes the popup only when the two values pass the local
// check (else the check's message shows and the popup stays); cancel closes it with no values. Closing
// calls the completion action once: with the confirmed e-mail and password, or with two empty values.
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

  void OnConfirm();
  void OnCancel();

 private:
  void Close(std::optional<std::string> email, std::optional<std::string> password);

  OnComplete _onComplete;
  server::IErrorMessages* _uiMessageManager = nullptr;
  bool _closed = false;
};

}  // namespace tilvane::ui
