/*
 * Moves content under a view in answer to dragging, coasting, spring-back and calls from code. The
 * moving paths start with ComputeBounds, which puts both rectangles into the view's local space,
 * and end in MoveContent, which converts the move into the space of the content's parent.
 * CalculateOffset tells them how far the content is past an edge. OnBeginDrag records the start
 * that OnDrag measures from, while LateUpdate samples the speed during a drag and spends it after
 * release. AfterLayout applies the clamp and raises onValueChanged when the position has changed.
 */
#include "platform/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {
namespace {

float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Gives the part of an overpull that is shown. It keeps the sign and approaches viewSize without
// reaching it: a pull of 100 on a view of 100 shows 1 - 1/1.55 of the view, about 35.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring, where exp approximates e^-x. The velocity is read and
// written through the reference, so the caller must pass the same variable on each frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // A step that would cross the target lands on it with zero speed, so the content does not swing
  // back and forth.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

RectTransform* ParentRect(const RectTransform& rt) {
  const engine::Transform* parent = rt.transform().Parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

void ScrollRect::OnDisable() {
  _dragging = false;
  // Clearing the speed keeps old momentum from carrying on when the component is enabled again.
  velocity = {};
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
  RectTransform* v = View();
  RectTransform* c = content.Get();
  if (!v || !c) return false;
  const engine::Rect vr = v->GetRect();
  view = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
  std::array<engine::Vector2, 4> corners;
  c->GetWorldCorners(corners);
  // Taking the minimum and maximum over all four corners gives an upright box in view space even
  // when the content is rotated against the view.
  engine::Vector2 lo = v->ScreenToLocalPoint(corners[0]), hi = lo;
  for (const auto& corner : corners) {
    const engine::Vector2 p = v->ScreenToLocalPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  engine::Vector2 size = hi - lo;
  engine::Vector2 center = (lo + hi) * 0.5f;
  const engine::Vector2 viewSize = view.Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewSize, axis) - At(size, axis);
    if (excess > 0.0f) {
      // The box grows away from the pivot: content 40 high in a view of 100 with pivot y 1 has its
      // centre lowered by 60 * 0.5 = 30, which leaves its top edge where it was.
      At(center, axis) -= excess * (At(c->pivot, axis) - 0.5f);
      At(size, axis) = At(viewSize, axis);
    }
  }
  contentBounds = {center - size * 0.5f, center + size * 0.5f};
  return true;
}

engine::Vector2 ScrollRect::NormalizedFromBounds(const Bounds& view, const Bounds& contentBounds) const {
  engine::Vector2 n;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = At(contentBounds.Size(), axis) - At(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is 0 or 1. Otherwise, a
    // view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
    if (hidden <= 0.001f) {
      At(n, axis) = At(view.min, axis) > At(contentBounds.min, axis) + 0.001f ? 1.0f : 0.0f;
    } else {
      At(n, axis) = (At(view.min, axis) - At(contentBounds.min, axis)) / hidden;
    }
  }
  return n;
}

engine::Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& contentBounds, engine::Vector2 delta) const {
  engine::Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float lo = At(contentBounds.min, axis) + At(delta, axis);
    const float hi = At(contentBounds.max, axis) + At(delta, axis);
    const float maxOffset = At(view.max, axis) - hi;
    const float minOffset = At(view.min, axis) - lo;
    // A negative minOffset means a gap at the low side: content starting at 20 in a view starting
    // at 0 must move by -20. ComputeBounds makes the content at least view-sized, so a gap can
    // open on one side at a time.
    if (minOffset < -0.001f) At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(engine::Vector2 viewDelta) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  if (!horizontal) viewDelta.x = 0.0f;
  if (!vertical) viewDelta.y = 0.0f;
  if (viewDelta.x == 0.0f && viewDelta.y == 0.0f) return;
  // anchoredPosition is measured in the parent's space, which may be scaled or rotated differently
  // from the view, so the move goes through screen space.
  const engine::Vector2 screen = v->LocalToScreen().ApplyVector(viewDelta);
  const RectTransform* parent = ParentRect(*c);
  c->anchoredPosition += parent ? parent->LocalToScreen().InverseApplyVector(screen) : screen;
  LayoutRebuilder::RefreshPositions(*c);
}

engine::Vector2 ScrollRect::NormalizedPosition() const {
  // The bounds are those of the last layout, so pending layout work is run before they are read.
  Canvas::ForceUpdateCanvases();
  Bounds view, contentBounds;
  if (!ComputeBounds(view, contentBounds)) return {};
  return NormalizedFromBounds(view, contentBounds);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Canvas::ForceUpdateCanvases();
  Bounds view, contentBounds;
  if (!ComputeBounds(view, contentBounds) || !std::isfinite(value)) return;
  const float hidden = At(contentBounds.Size(), axis) - At(view.Size(), axis);
  // With a view from 0 to 100 and content 300 long, 200 is hidden; a value of 1 puts the content's
  // lower edge at -200 and its upper edge at 100. The value is not limited to 0..1 here.
  const float targetMin = At(view.min, axis) - value * hidden;
  engine::Vector2 delta;
  At(delta, axis) = targetMin - At(contentBounds.min, axis);
  if (std::fabs(At(delta, axis)) > 0.001f) {
    const bool h = horizontal, vv = vertical;
    horizontal = vertical = true;  // code may set an axis the player cannot drag
    MoveContent(delta);
    horizontal = h;
    vertical = vv;
  }
  velocity = {};
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

void ScrollRect::OnBeginDrag(const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content.Get()) return;
  velocity = {};
  _dragging = true;
  // From where the finger went down, so the content stays under it across the drag threshold.
  _pointerStartLocal = View()->ScreenToLocalPoint(data.pressPosition);
  Bounds view, contentBounds;
  if (ComputeBounds(view, contentBounds)) _contentStartPosition = contentBounds.min;
  // The first frame of a drag has no earlier sample, so a move made between drags is not measured
  // as speed.
  _hasPrev = false;
}

void ScrollRect::OnDrag(const engine::PointerEventData& data) {
  if (!_dragging || !IsActiveAndEnabled()) return;
  Bounds view, contentBounds;
  if (!ComputeBounds(view, contentBounds)) return;
  // Each event is measured from the start of the drag, not from the previous event, so rounding
  // and rubber-band losses do not add up.
  const engine::Vector2 pointerDelta = View()->ScreenToLocalPoint(data.position) - _pointerStartLocal;
  // Where the content would be, in view space, and the move that takes it there.
  engine::Vector2 delta = _contentStartPosition + pointerDelta - contentBounds.min;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  const engine::Vector2 offset = CalculateOffset(view, contentBounds, delta);
  // This brings the content back to the edge, and Elastic then lets part of the pull through: 40
  // past the edge of a view of 100 ends about 18 past it.
  delta += offset;
  if (movementType == MovementType::Elastic) {
    const engine::Vector2 viewSize = view.Size();
    if (offset.x != 0.0f) delta.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0.0f) delta.y -= RubberDelta(offset.y, viewSize.y);
  }
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(const engine::PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  Bounds view, contentBounds;
  if (!ComputeBounds(view, contentBounds)) return;
  const float dt = core::Time::UnscaledDeltaTime();
  if (dt <= 0.0f) return;
  const engine::Vector2 offset = CalculateOffset(view, contentBounds, {});
  if (!_dragging && (offset.x != 0.0f || offset.y != 0.0f || velocity.x != 0.0f || velocity.y != 0.0f)) {
    engine::Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = At(velocity, axis);
      // Past an edge the spring takes over from inertia. It starts with the current speed, so a
      // throw runs on into the spring-back.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
        const float current = At(contentBounds.min, axis);
        const float next = SmoothDamp(current, current + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(move, axis) = next - current;
      } else if (inertia) {
        // Raising the rate to the power dt makes the slowdown independent of frame rate: at 0.135,
        // a speed of 1000 is 135 after one second.
        speed *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        // The decay alone would never reach zero, so speeds below one unit per second are cut off.
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(move, axis) = speed * dt;
      } else {
        speed = 0.0f;
      }
    }
    // Shortens a step that would pass the edge so that it ends exactly there.
    if (movementType == MovementType::Clamped) move += CalculateOffset(view, contentBounds, move);
    MoveContent(move);
  }
  if (_dragging && inertia) {
    if (_hasPrev) {
      const engine::Vector2 measured = (contentBounds.min - _prevContentPosition) / dt;
      // Blending smooths uneven pointer input: a frame of 0.02 s takes 20% of the new measurement.
      // The cap at 1 keeps long frames from overshooting it.
      velocity = engine::Vector2::Lerp(velocity, measured, std::min(1.0f, dt * 10.0f));
    }
    _prevContentPosition = contentBounds.min;
    _hasPrev = true;
  }
  if (!horizontal) velocity.x = 0.0f;
  if (!vertical) velocity.y = 0.0f;
}

void ScrollRect::AfterLayout() {
  if (!IsActiveAndEnabled()) return;
  Bounds view, contentBounds;
  if (!ComputeBounds(view, contentBounds)) return;
  if (movementType == MovementType::Clamped) {
    const engine::Vector2 offset = CalculateOffset(view, contentBounds, {});
    if (offset.x != 0.0f || offset.y != 0.0f) {
      MoveContent(offset);
      // The clamp moved the content, so the bounds are read again before the position is compared
      // and reported.
      ComputeBounds(view, contentBounds);
    }
  }
  const engine::Vector2 n = NormalizedFromBounds(view, contentBounds);
  // The first layout only sets the reference position and raises no event.
  if (!_hasLastNormalized) {
    _hasLastNormalized = true;
    _lastNormalized = n;
    return;
  }
  if (std::fabs(n.x - _lastNormalized.x) > 1e-4f || std::fabs(n.y - _lastNormalized.y) > 1e-4f) {
    // Stored before the event, so a handler that causes another layout is compared with the new
    // position.
    _lastNormalized = n;
    onValueChanged.Invoke(n);
  }
}

}  // namespace tilvane::gui
