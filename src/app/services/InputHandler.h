// Turns the engine's pointer events on its object's 2D collider into click, press-and-hold and drag events.
// A hold fires once, when the pointer has stayed down for `pointerHoldThreshod` seconds of game time
// without dragging; a drag, a release or a new press cancels the pending hold, and a press that became a
// drag raises no click. Empty actions are skipped.
#pragma once
#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::engine {
class Collider2D;
}

namespace tilvane::app {

enum class DebugMode { Off = 0, SoftDebug = 1, HardDebug = 2 };

class InputHandler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  using PointerAction = std::function<void(const engine::PointerEventData&)>;

  float pointerHoldThreshod = 1.0f;
  PointerAction OnPointerClicked;
  PointerAction OnDragStart;
  PointerAction OnDragging;
  PointerAction OnDragEnd;
  PointerAction OnPointerHold;
  PointerAction OnPointerUpEv;
  DebugMode dbgMode = DebugMode::Off;

  // The object's collider, looked up again when the cached one is gone.
  engine::Collider2D* InputCollider();
  void StopWaiting() { _waitingCR.reset(); }
  [[nodiscard]] bool IsDragging() const { return _isDragging; }
  [[nodiscard]] engine::Vector2 StartDragPosition() const { return _startDragPos; }

  void Awake() override;
  void Update() override;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  // The pending hold: the press it belongs to and the game time it has lasted.
  struct HoldWait {
    engine::PointerEventData press;
    float elapsed = 0.0f;
  };

  static void Raise(const PointerAction& action, const engine::PointerEventData& data) {
    if (action) action(data);
  }

  std::optional<HoldWait> _waitingCR;
  bool _isDragging = false;
  engine::Vector2 _startDragPos;
  engine::Ref<engine::Collider2D> _collider;
};

}  // namespace tilvane::app
