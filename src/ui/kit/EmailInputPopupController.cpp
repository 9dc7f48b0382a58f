/*
 * SetValue is the one path for the text: the saved address and later edits both pass through it
 * into _value and the visible label. The saved data changes only in OnConfirm, so closing without
 * confirming leaves the old address.
 */
#include "ui/kit/EmailInputPopupController.h"

#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void EmailInputPopupController::Inject(di::Injector& in) {
  in.Arg(_closeCallback)(_playerPrefsManager)(_uiEventManager);
}

void EmailInputPopupController::Awake() {
  SetValue(_playerPrefsManager->GameData->ReceiptEmail());
  if (inputField != nullptr) {
    // The field gets its text silently, because _value already holds it and the listener is for
    // later edits.
    inputField->SetTextWithoutNotify(_value);
    inputField->onValueChanged.Add([this](const std::string& text) { SetValue(text); });
  }
  _uiEventManager->SetButtonListener(confirmButton, [this] { OnConfirm(); }, true, 0.5f);
}

void EmailInputPopupController::Start() {
  // There is no on-screen keyboard: the field takes the keyboard focus.
  if (inputField != nullptr) inputField->ActivateInputField();
}

void EmailInputPopupController::SetValue(const std::string& value) {
  _value = value;
  // Typed text is never read as markup.
  if (inputValue != nullptr) inputValue->SetPlainText(_value);
}

void EmailInputPopupController::OnConfirm() {
  // Saved before the popup starts to close, so the close callback already finds the new address.
  _playerPrefsManager->GameData->SetReceiptEmail(_value);
  ClosePopup();
}

void EmailInputPopupController::OnCloseComplete() {
  if (_closeCallback) _closeCallback();
}

}  // namespace tilvane::ui
