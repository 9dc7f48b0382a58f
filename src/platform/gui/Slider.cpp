/*
 * Keeps a value within a range and the fill and handle in line with it. Presses and drags go
 * through UpdateDrag, which turns a screen point into a share of the track, and on to Set, which
 * stores the value, redraws and reports a change.
 */
#include "platform/gui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {
namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::ClampValue(float value) const {
  // The bounds may be given in reverse, while std::clamp needs them in order. NaN and infinity
  // become the lower bound.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(value)) value = lo;
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  return value;
}

float Slider::Value() const { return ClampValue(_value); }

float Slider::NormalizedValue() const {
  if (std::fabs(maxValue - minValue) < 1e-12f) return 0.0f;
  // Also holds for reversed bounds: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::Set(float value, bool sendCallback) {
  // Compared after clamping, so setting a value beyond the end it already rests at raises no
  // event.
  const float before = Value();
  _value = ClampValue(value);
  UpdateVisuals();
  if (sendCallback && _value != before) onValueChanged.Invoke(_value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The bounds may have changed while the slider was disabled; the stored value is brought into
  // line without an event.
  _value = ClampValue(_value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const float n = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    engine::Vector2 aMin{0, 0}, aMax{1, 1};
    // A reversed fill grows from the far end: at 0.25 its anchors run from 0.75 to 1.
    if (Reversed(direction)) At(aMin, axis) = 1.0f - n;
    else At(aMax, axis) = n;
    fill->anchorMin = aMin;
    fill->anchorMax = aMax;
  }
  if (RectTransform* handle = handleRect.Get()) {
    engine::Vector2 aMin{0, 0}, aMax{1, 1};
    const float at = Reversed(direction) ? 1.0f - n : n;
    At(aMin, axis) = at;
    At(aMax, axis) = at;
    handle->anchorMin = aMin;
    handle->anchorMax = aMax;
  }
}

void Slider::UpdateDrag(engine::Vector2 screenPoint) {
  // The track is the rectangle the fill (or handle) moves in, else the slider's own.
  RectTransform* track = nullptr;
  // The parent serves as the track because the fill's own rectangle changes with the value and
  // would shift the scale during a drag.
  RectTransform* moving = fillRect.Get() ? fillRect.Get() : handleRect.Get();
  if (moving && moving->transform().Parent())
    track = moving->transform().Parent()->gameObject().GetComponent<RectTransform>();
  if (!track) track = &rectTransform();
  const engine::Rect r = track->GetRect();
  const engine::Vector2 local = track->ScreenToLocalPoint(screenPoint);
  const int axis = AxisOf(direction);
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // With r.x at -100 and a width of 200, a local x of 50 gives 0.75, or 0.25 when reversed. Points
  // beyond the track count as its ends.
  float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
  n = std::clamp(n, 0.0f, 1.0f);
  if (Reversed(direction)) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const engine::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data.position);
}

void Slider::OnDrag(const engine::PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data.position);
}

}  // namespace tilvane::gui
