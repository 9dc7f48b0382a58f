/*
 * Drives a map button that shows either a waiting free spin or the time until the next one. Setup
 * picks the face from the manager's remaining time, Update refreshes the countdown once a second
 * and goes back to Setup when the time has run out, and a change of the host's free-spin value
 * leads to Setup as well.
 */
#include "live_events/screens/LuckyWheelButtonController.h"

#include "economy/shop/LuckyWheelManager.h"
#include "live_events/screens/ILuckyWheelScreenHost.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void LuckyWheelButtonController::Inject(di::Injector& in) {
  in(_luckyWheelManager);
  in.Optional(_host).Optional(_uiEventManager);
}

void LuckyWheelButtonController::Start() {
  // The callbacks hold a Ref and test it on each call, so a press or a change that arrives after
  // the view is gone does nothing.
  const engine::Ref<LuckyWheelButtonController> self(this);
  if (button != nullptr) {
    auto press = [self] {
      if (LuckyWheelButtonController* view = self.Get()) view->OnClick();
    };
    if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, press);
    else button->onClick.Add(press);
  }
  if (_host != nullptr)
    _freeSubscription = _host->IsLuckyWheelFree().SubscribeToChanges([self](const bool&) {
      if (LuckyWheelButtonController* view = self.Get()) view->Setup();
    });
  if (!_luckyWheelManager->IsLuckyWheelActive()) {
    gameObject().SetActive(false);
    return;
  }
  Setup();
}

void LuckyWheelButtonController::Setup() {
  _isFree = _luckyWheelManager->GiveRemainingTime().count() <= 0;
  if (freeBadge != nullptr) freeBadge->SetActive(_isFree);
  if (freeLabel != nullptr) freeLabel->SetActive(_isFree);
  if (timer != nullptr) timer->gameObject().SetActive(!_isFree);
  _counting = !_isFree;
  _elapsed = 0.0;
  if (_counting && timer != nullptr) timer->Setup(_luckyWheelManager->GiveRemainingTime());
}

void LuckyWheelButtonController::Update() {
  if (!_counting) return;
  _elapsed += core::Time::UnscaledDeltaTime();
  if (_elapsed < 1.0) return;
  // Taking off one second instead of clearing keeps the remainder: 1.02 leaves 0.02, so the ticks
  // don't drift.
  _elapsed -= 1.0;
  const auto left = _luckyWheelManager->GiveRemainingTime();
  // Zero is still drawn as a countdown value; a negative reading leads to Setup.
  if (left.count() >= 0) {
    if (timer != nullptr) timer->Setup(left);
    return;
  }
  Setup();
}

void LuckyWheelButtonController::OnClick() {
  // Copied so that the callback needs only the host, not this view, which may be gone by then.
  ILuckyWheelScreenHost* host = _host;
  _luckyWheelManager->ShowPopup([host] {
    if (host != nullptr) host->ShowLuckyWheelPopup();
  });
}

void LuckyWheelButtonController::OnDestroy() { _freeSubscription.Dispose(); }

}  // namespace tilvane::live_events
