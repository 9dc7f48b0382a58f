/*
 * Runs an event's button on the map HUD, from its click to its countdown. Awake binds the click,
 * Setup hands over the event and its look, and Update refreshes the timer from that event. Setup
 * can be called again to show another state.
 */
#include "live_events/screens/LiveEventHudButtonController.h"

#include "live_events/framework/LiveEvent.h"
#include "live_events/screens/LiveEventTimerText.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void LiveEventHudButtonController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void LiveEventHudButtonController::Awake() {
  if (!button) return;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(button, [this] { Click(); }, true, 0.5f);
  else
    button->onClick.Add([this] { Click(); });
}

void LiveEventHudButtonController::Click() {
  OnClick();
  if (_clickAction) _clickAction();
}

void LiveEventHudButtonController::Setup(LiveEvent& liveEvent, const LiveEventHudButtonData& data) {
  // Kept as a plain pointer and read by later timer refreshes, so the event must outlive the
  // button or be replaced by another Setup.
  _liveEvent = &liveEvent;
  _data = data;
  if (spriteRenderer && !data.sprite.empty()) spriteRenderer->sprite = data.sprite;
  if (data.siblingIndex >= 0) transform().SetSiblingIndex(data.siblingIndex);
  if (timerController) timerController->gameObject().SetActive(true);
  ShowTimer();
}

void LiveEventHudButtonController::Update() {
  if (core::Time::CurrentTime() < _nextTimerUpdate) return;
  ShowTimer();
}

void LiveEventHudButtonController::ShowTimer() {
  // The deadline moves before the null tests, so a button without an event also waits: a refresh
  // at 10.0 s makes the next one due at 10.25 s.
  _nextTimerUpdate = core::Time::CurrentTime() + TimerInterval;
  if (timerController && _liveEvent) timerController->SetText(LiveEventTimerText(_liveEvent->GetRemainingTime()));
}

}  // namespace tilvane::live_events
