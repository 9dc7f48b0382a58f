#include "ui/kit/SimpleMessagePopupController.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::ui {

void SimpleMessagePopupController::Inject(di::Injector& in) {
  in.Arg(_message).Arg(_closeCallback)(_coroutineHandler);
}

void SimpleMessagePopupController::Start() {
  if (massageText != nullptr) app::Utils::SetRTLMPText(*_coroutineHandler, *massageText, _message);
}

void SimpleMessagePopupController::OnCloseComplete() {
  if (_closeCallback) _closeCallback();
}

}  // namespace tilvane::ui
