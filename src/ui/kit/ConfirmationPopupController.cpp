/*
 * Fills a two-button popup in Awake from what Inject received: it localizes the message and both
 * labels, passes them to the text helper and connects the buttons. Inject has to run before Awake,
 * which uses the injected services directly.
 */
#include "ui/kit/ConfirmationPopupController.h"

#include <array>

#include "app/services/CoroutineHandler.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::ui {

void ConfirmationPopupController::Inject(di::Injector& in) {
  // Both callbacks have the same type, so swapping them here would still compile and would
  // exchange what the two buttons do.
  in.Arg(_useParameter).Arg(_parameter).Arg(_content).Arg(_confirmCallback).Arg(_cancelCallback)(_uiEventManager)(
      _coroutineHandler)(_stringDatabase);
}

void ConfirmationPopupController::Awake() {
  if (messageText != nullptr) {
    // The span only views this array, so the array has to live until Localize returns. Without
    // `_useParameter` the span stays empty.
    const std::array<std::string, 1> argument{_parameter};
    std::span<const std::string> arguments;
    if (_useParameter) arguments = argument;
    std::string text =
        UIMessageText::Localize(*_stringDatabase, _content.localizedMessage, arguments, UIMessageText::KeyOf(_content)).value_or("");
    UIMessageText::SetRTLMPText(*_coroutineHandler, *messageText, std::move(text));
  }
  SetLabel(confirmButtonText, _content.localizedConfirmButtonText, defaultConfirmButtonText);
  SetLabel(cancelButtonText, _content.localizedCancelButtonText, defaultCancelButtonText);
  _uiEventManager->SetButtonListener(confirmButton, [this] { OnButton(_confirmCallback); }, true, 0.5f);
  _uiEventManager->SetButtonListener(cancelButton, [this] { OnButton(_cancelCallback); }, true, 0.5f);
}

void ConfirmationPopupController::SetLabel(gui::Text* label, const app::LocalizationEntry& text,
                                           const std::string& fallback) {
  if (label == nullptr) return;
  // The fallback is used only when Localize yields no value.
  std::string shown = UIMessageText::Localize(*_stringDatabase, text).value_or(fallback);
  UIMessageText::SetRTLMPText(*_coroutineHandler, *label, std::move(shown));
}

void ConfirmationPopupController::OnButton(const std::function<void()>& callback) {
  ClosePopup();
  // An empty callback is allowed: the button then just closes the popup.
  if (callback) callback();
}

}  // namespace tilvane::ui
