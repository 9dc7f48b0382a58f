#include "ui/kit/LoadingController.h"

#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::ui {

void LoadingController::Inject(di::Injector& in) {
  in.Arg(_isForAd).Arg(_waitPopupTimeOut)(_uiEventManager)(_uiMessageManager);
}

void LoadingController::Start() {
  // Killed with the overlay (the engine kills a component's tweens when it goes); the handle check keeps a
  // late call from touching a destroyed overlay all the same.
  const engine::Ref<LoadingController> self(this);
  _timeOut = tween::DelayedCall(_waitPopupTimeOut, [self] {
               if (LoadingController* overlay = self.Get()) overlay->OnTimeOut();
             }).SetTarget(static_cast<const engine::Component*>(this));
}

void LoadingController::Update() {
  if (spinner != nullptr) spinner->SetLocalRotation(spinner->LocalRotation() - SpinnerSpeed * core::Time::UnscaledDeltaTime());
}

void LoadingController::OnTimeOut() {
  // The overlay is destroyed at the end of the frame, so it is still whole here.
  _uiEventManager->FinishLoading(false);
  if (!_isForAd) _uiMessageManager->ShowGeneralWaitingTimeoutMessage();
}

}  // namespace tilvane::ui
