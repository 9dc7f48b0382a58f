// Asks for the address that purchase receipts go to. It starts with the saved address, follows every
// change of the field, and on confirm saves what was typed (also an empty text; the form is not checked)
// and closes. The close callback runs when the close has completed, confirmed or not. The address is shown
// as plain text and is never logged.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class EmailInputPopupController : public PopupController, public di::IInjectable {
 public:
  // Create(close callback).
  class Factory : public di::PlaceholderFactory<EmailInputPopupController*, std::function<void()>> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* inputValue = nullptr;
  gui::InputField* inputField = nullptr;
  gui::Button* confirmButton = nullptr;

  const std::string& Value() const { return _value; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetValue(const std::string& value);
  void OnConfirm();

  std::function<void()> _closeCallback;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  std::string _value;
};

}  // namespace tilvane::ui
