// The e-mail sign-in popup: an e-mail field (at most 256 characters), a masked password field (at most
// 128), a confirm and a cancel button. Confirm closes the popup only when the two values pass the local
// check (else the check's message shows and the popup stays); cancel closes it with no values. Closing
// calls the completion action once: with the confirmed e-mail and password, or with two empty values.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class InputField;
}  // namespace tilvane::gui

namespace tilvane::ui {

class IErrorMessages;

class EmailSignInPopupController final : public engine::Component {
 public:
  using OnComplete = std::function<void(std::optional<std::string> email, std::optional<std::string> password)>;

  static constexpr int EmailCharacterLimit = 256;
  static constexpr int PasswordCharacterLimit = 128;

  // The catalogue entry of the first local check that fails, or nothing: both filled in; a password of
  // more than 7 characters; an e-mail of 11 to 254 characters matching IsValidEmail.
  static std::optional<std::string> CheckCredentials(const std::string& email, const std::string& password);
  // "^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]+$" over the whole address.
  static bool IsValidEmail(const std::string& email);

  class Factory {
   public:
    virtual ~Factory() = default;
    void Inject(di::Injector& in);
    virtual EmailSignInPopupController& Create(OnComplete onComplete);

   private:
    IErrorMessages* _uiMessageManager = nullptr;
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
  IErrorMessages* _uiMessageManager = nullptr;
  bool _closed = false;
};

}  // namespace tilvane::ui
