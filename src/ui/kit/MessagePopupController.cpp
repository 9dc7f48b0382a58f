/*
 * Turns the injected content and arguments into one localized string and hands it to the
 * template's text when the popup starts.
 */
#include "ui/kit/MessagePopupController.h"

#include "app/services/CoroutineHandler.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::ui {

void MessagePopupController::Inject(di::Injector& in) {
  in.Arg(_content).Arg(_arguments).Arg(_closeCallback)(_coroutineHandler)(_stringDatabase);
}

void MessagePopupController::Start() {
  if (massageText == nullptr) return;
  // When localization yields nothing, an empty string is still passed on, rather than the text
  // being left untouched.
  std::string text = UIMessageText::Localize(*_stringDatabase, _content.localizedMessage, _arguments, UIMessageText::KeyOf(_content))
                         .value_or(std::string());
  UIMessageText::SetRTLMPText(*_coroutineHandler, *massageText, std::move(text));
}

void MessagePopupController::OnCloseComplete() {
  if (_closeCallback) _closeCallback();
}

}  // namespace tilvane::ui
