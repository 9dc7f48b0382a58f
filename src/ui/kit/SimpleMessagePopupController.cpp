/*
 * Receives the message and then the callback, in the factory's order, writes the text on start and
 * keeps the callback until the close completes.
 */
#include "ui/kit/SimpleMessagePopupController.h"

#include "app/services/CoroutineHandler.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::ui {

void SimpleMessagePopupController::Inject(di::Injector& in) {
  in.Arg(_message).Arg(_closeCallback)(_coroutineHandler);
}

void SimpleMessagePopupController::Start() {
  if (massageText != nullptr) UIMessageText::SetRTLMPText(*_coroutineHandler, *massageText, _message);
}

void SimpleMessagePopupController::OnCloseComplete() {
  // The caller may pass an empty callback.
  if (_closeCallback) _closeCallback();
}

}  // namespace tilvane::ui
