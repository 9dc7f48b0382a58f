/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a rectangle and a Transform position.
 * The layout pass calls UpdateRectAxis for each axis, then ApplyPosition, and stores the screen
 * map itself. The setters change only the input fields, so their effect shows after the next
 * layout, while the screen queries read the cached rectangle and map.
 */
#include "platform/gui/RectTransform.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace tilvane::gui {
namespace {
float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float RectMin(const engine::Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float RectSize(const engine::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

RectTransform& RectTransform::Of(engine::GameObject& go) { return go.GetOrAddComponent<RectTransform>(); }

void RectTransform::GetWorldCorners(std::array<engine::Vector2, 4>& corners) const {
  const float x0 = _rect.x, y0 = _rect.y, x1 = _rect.x + _rect.width, y1 = _rect.y + _rect.height;
  corners[0] = _localToScreen.Apply({x0, y0});
  corners[1] = _localToScreen.Apply({x0, y1});
  corners[2] = _localToScreen.Apply({x1, y1});
  corners[3] = _localToScreen.Apply({x1, y0});
}

// For a turned rectangle this is larger than the rectangle itself: a 100 by 100 square turned by
// 45 degrees gives about 141 by 141.
engine::Rect RectTransform::GetScreenRect() const {
  std::array<engine::Vector2, 4> c;
  GetWorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const auto& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

engine::Vector2 RectTransform::ScreenCenter() const { return _localToScreen.Apply(_rect.Center()); }

engine::Vector3 RectTransform::CenterInWorld(const engine::Camera& camera) const {
  const engine::Vector2 screen = ScreenCenter();
  engine::Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  world.z = 0.0f;
  return world;
}

bool RectTransform::ContainsScreenPoint(engine::Vector2 screen) const {
  // A map flattened by a zero scale has no inverse; such a rectangle contains no point.
  if (!_localToScreen.Invertible()) return false;
  return _rect.Contains(_localToScreen.InverseApply(screen));
}

engine::Vector2 RectTransform::ScreenToLocalPoint(engine::Vector2 screen) const { return _localToScreen.InverseApply(screen); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  // The anchors' share of the parent is taken off. With a parent 400 wide and anchors at 0 and
  // 0.5, a size of 300 gives a sizeDelta of 100. The parent's size is that of the last layout.
  At(sizeDelta, a) = size - RectSize(_parentRect, a) * (At(anchorMax, a) - At(anchorMin, a));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  At(anchorMin, axis) = anchor;
  At(anchorMax, axis) = anchor;
  At(sizeDelta, axis) = size;
  const float p = At(pivot, axis);
  // Places the pivot, not the edge. From the right with inset 10, size 100 and pivot 0.5 it is -10
  // - 50 = -60, so the right side lies 10 inside the parent.
  At(anchoredPosition, axis) = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::UpdateRectAxis(int axis, const engine::Rect& parentRect) {
  // Kept for ApplyPosition, which runs after both axes are done, and for
  // SetSizeWithCurrentAnchors.
  _parentRect = parentRect;
  const float pMin = RectMin(parentRect, axis), pSize = RectSize(parentRect, axis);
  const float aMin = pMin + At(anchorMin, axis) * pSize;
  const float aMax = pMin + At(anchorMax, axis) * pSize;
  const float size = aMax - aMin + At(sizeDelta, axis);
  if (axis == 0) {
    // The pivot is the local origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    _rect.x = -At(pivot, 0) * size;
    _rect.width = size;
  } else {
    _rect.y = -At(pivot, 1) * size;
    _rect.height = size;
  }
}

void RectTransform::ApplyPosition() {
  engine::Transform& t = transform();
  const engine::Vector3 local = t.LocalPosition();
  // If the layout wrote x = 10 and a tween has since set 15, anchoredPosition.x grows by 5, so the
  // move survives the write below. Before the first write there is nothing to compare with, and
  // the Transform's own x and y are replaced.
  if (_hasWritten && (local.x != _writtenLocal.x || local.y != _writtenLocal.y))
    anchoredPosition += engine::Vector2{local.x - _writtenLocal.x, local.y - _writtenLocal.y};
  engine::Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float pMin = RectMin(_parentRect, axis), pSize = RectSize(_parentRect, axis);
    const float aMin = pMin + At(anchorMin, axis) * pSize;
    const float aMax = pMin + At(anchorMax, axis) * pSize;
    At(position, axis) = aMin + (aMax - aMin) * At(pivot, axis) + At(anchoredPosition, axis);
  }
  t.SetLocalPosition({position.x, position.y, local.z});
  // Must match what was just written to the Transform, or the next call would count the difference
  // as a move.
  _writtenLocal = position;
  _hasWritten = true;
}

}  // namespace tilvane::gui
