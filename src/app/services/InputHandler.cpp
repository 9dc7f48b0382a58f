/*
 * Keeps at most one pending hold in _waitingCR, which a press fills, Update ages and a release,
 * click or drag empties, while a separate drag flag decides whether a click is passed on.
 */
#include "app/services/InputHandler.h"

#include "platform/core/Time.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace tilvane::app {

engine::Collider2D* InputHandler::InputCollider() {
  if (!_collider) _collider = gameObject().GetComponent<engine::Collider2D>();
  return _collider.Get();
}

void InputHandler::Awake() { InputCollider(); }

void InputHandler::Update() {
  if (!_waitingCR) return;
  // The time is tested before the frame is added: with a threshold of 1.0 and steady 0.25 s
  // frames, a press starts at 0.25 and the fourth Update raises the hold.
  if (_waitingCR->elapsed < pointerHoldThreshod) {
    _waitingCR->elapsed += core::Time::DeltaTime();
    return;
  }
  // Copied out and cleared first, so the handler finds no wait pending and the hold cannot fire
  // twice.
  const engine::PointerEventData press = _waitingCR->press;
  _waitingCR.reset();
  Raise(OnPointerHold, press);
}

void InputHandler::OnPointerDown(const engine::PointerEventData& data) {
  // A new press restarts the hold timing; the wait counts this frame's time at once, as a routine
  // started now would.
  _waitingCR = HoldWait{data, core::Time::DeltaTime()};
}

void InputHandler::OnPointerUp(const engine::PointerEventData& data) {
  StopWaiting();
  Raise(OnPointerUpEv, data);
}

void InputHandler::OnPointerClick(const engine::PointerEventData& data) {
  StopWaiting();
  if (!_isDragging) Raise(OnPointerClicked, data);
}

void InputHandler::OnBeginDrag(const engine::PointerEventData& data) {
  _isDragging = true;
  _startDragPos = data.position;
  Raise(OnDragStart, data);
}

void InputHandler::OnDrag(const engine::PointerEventData& data) {
  StopWaiting();
  Raise(OnDragging, data);
}

void InputHandler::OnEndDrag(const engine::PointerEventData& data) {
  _isDragging = false;
  Raise(OnDragEnd, data);
}

}  // namespace tilvane::app
