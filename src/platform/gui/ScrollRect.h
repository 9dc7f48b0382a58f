// A viewport onto larger content that the pointer drags. The normalised position runs from 0 to 1 on each
// axis: (0, 0) shows the content's bottom left corner, (1, 1) its top right, so a vertical list starts at
// a vertical position of 1. Content smaller than the viewport sits by its pivot and does not scroll.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::gui {

class LayoutRebuilder;
class RectTransform;

class ScrollRect final : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  engine::Ref<RectTransform> content;
  // The visible area; the scroll rect's own rectangle when left empty.
  engine::Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the content takes to spring back after being pulled past its edge (Elastic).
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  // Canvas units per second.
  engine::Vector2 velocity;
  core::Event<engine::Vector2> onValueChanged;

  engine::Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(engine::Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return _dragging; }

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class LayoutRebuilder;
  struct Bounds {
    engine::Vector2 min, max;
    engine::Vector2 Size() const { return max - min; }
  };
  RectTransform* View() const;
  // Content and view bounds in the viewport's local space, as of the last layout.
  bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
  engine::Vector2 NormalizedFromBounds(const Bounds& view, const Bounds& contentBounds) const;
  // How far the content must move to be back inside the view (zero when it is, or when unrestricted).
  engine::Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, engine::Vector2 delta) const;
  // Moves the content by a vector in the viewport's local space.
  void MoveContent(engine::Vector2 viewDelta);
  void SetNormalizedAxis(int axis, float value);
  // After each layout: keeps clamped content inside the view and reports a changed position.
  void AfterLayout();

  bool _dragging = false;
  engine::Vector2 _pointerStartLocal;
  engine::Vector2 _contentStartPosition;  // the content's lower corner in view space when the drag began
  engine::Vector2 _prevContentPosition;
  bool _hasPrev = false;
  engine::Vector2 _lastNormalized;
  bool _hasLastNormalized = false;
};

}  // namespace tilvane::gui
