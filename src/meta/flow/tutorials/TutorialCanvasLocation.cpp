/*
 * Finds where a widget sits on its canvas and how large the pieces around a hole must be.
 * GetRectTransformLocation gathers the rectangles from the widget upward, then walks back down,
 * and TransformToChildRectTransform1D turns each parent's point and size into the child's, one
 * axis at a time. LayoutTargetedBlur takes a position and size in the same anchor and pivot terms
 * and derives the pieces from them. Nothing is kept between calls but the caller's scratch vector.
 */
#include "meta/flow/tutorials/TutorialCanvasLocation.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta::flow::tutorials {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A parent without a rectangle gives null just as a missing parent does, so the walk upward ends
// there even if more rectangles lie higher.
const gui::RectTransform* ParentRect(const gui::RectTransform& rect) {
  const engine::Transform* parent = rect.transform().Parent();
  return parent != nullptr ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
}

}  // namespace

RectAxisLocation TransformToChildRectTransform1D(float p, float s, float q, float k, float a0, float a1, float r,
                                                 float x, float d, float m) {
  const float lo = p - s * q;
  const float m0 = lo + s * Clamp01(a0);
  float childMin = 0;
  float childMax = 0;
  if (a0 == a1) {
    // With p 0, s 1000 and q 0.5 the parent runs from -500 to 500. Anchors at 1, x -100, d 200, r
    // 0.5 and both scales 1 then put the child at 300 to 500: point 400, size 200.
    const float c = m0 + k * x;
    const float w = k * d * m;
    childMin = c - w * r;
    childMax = c + w * (1 - r);
  } else {
    const float m1 = lo + s * Clamp01(a1);
    const float innerLo = m0 + k * x;
    const float innerHi = m1 - k * d;
    // Local scale stretches the span about the pivot: 0 to 100 with m 1.5 and r 0.5 gives e 50 and
    // a span of -25 to 125.
    const float e = (innerHi - innerLo) * (m - 1);
    childMin = innerLo - e * r;
    childMax = innerHi + e * (1 - r);
  }
  const float size = childMax - childMin;
  return {childMin + Clamp01(q) * size, size};
}

RectTransformLocation GetRectTransformLocation(const gui::RectTransform& rect, engine::Vector2 anchor,
                                               engine::Vector2 pivot, std::vector<const gui::RectTransform*>& ancestors) {
  ancestors.clear();
  for (const gui::RectTransform* at = &rect; at != nullptr; at = ParentRect(*at)) ancestors.push_back(at);
  RectTransformLocation result;
  engine::Vector2 k{1, 1};
  auto first = ancestors.rbegin();
  if (const gui::Canvas* canvas = (*first)->gameObject().GetComponent<gui::Canvas>()) {
    // The canvas is the screen in its own units, whether or not a layout has run yet.
    const float scale = canvas->EffectiveScaleFactor();
    result.size = {static_cast<float>(engine::Screen::Width()) / scale, static_cast<float>(engine::Screen::Height()) / scale};
    // A 1920 by 1080 screen at scale 2 is 960 by 540 units; anchor (0, 0) and pivot (0.5, 0.5)
    // then start the walk at (480, 270).
    result.position = {(pivot.x - anchor.x) * result.size.x, (pivot.y - anchor.y) * result.size.y};
    ++first;
  }
  for (auto it = first; it != ancestors.rend(); ++it) {
    const gui::RectTransform& r = **it;
    const engine::Vector3 m = r.transform().LocalScale();
    const RectAxisLocation x = TransformToChildRectTransform1D(result.position.x, result.size.x, pivot.x, k.x, r.anchorMin.x,
                                                               r.anchorMax.x, r.pivot.x, r.anchoredPosition.x,
                                                               r.sizeDelta.x, m.x);
    const RectAxisLocation y = TransformToChildRectTransform1D(result.position.y, result.size.y, pivot.y, k.y, r.anchorMin.y,
                                                               r.anchorMax.y, r.pivot.y, r.anchoredPosition.y,
                                                               r.sizeDelta.y, m.y);
    result.position = {x.point, y.point};
    result.size = {x.size, y.size};
    // Multiplied in only after both axes are placed, because a child's own scale affects its size
    // but not its offset from the parent.
    k = {k.x * m.x, k.y * m.y};
  }
  result.scale = k;
  return result;
}

TargetedBlurLayout LayoutTargetedBlur(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                                      engine::Vector2 pivot, engine::Vector2 padding, engine::Vector2 canvasSize) {
  // The pivot point moves outward with the padding, so the hole grows around the target.
  engine::Vector2 p{position.x + padding.x * (2 * pivot.x - 1), position.y + padding.y * (2 * pivot.y - 1)};
  engine::Vector2 s = size + padding * 2;
  TargetedBlurLayout out;
  out.holePosition = p;
  out.holeSize = s;
  out.horizontalPaddingSize = {s.x, padding.y};
  out.verticalPaddingSize = {padding.x, s.y};
  const engine::Vector2 c = canvasSize;
  const float top = (1 - anchor.y) * c.y - p.y - (1 - pivot.y) * s.y + 1;
  const float bottom = p.y + anchor.y * c.y - pivot.y * s.y + 1;
  // The hole's height cancels out, leaving the canvas height plus 2. On a canvas 1000 high, with
  // anchor and pivot 0.5, p.y 100 and s.y 200, top is 301, bottom 501 and height 1002; the side
  // pieces shift by -100, from the hole's centre back to the canvas's.
  const float height = top + s.y + bottom;
  out.topSize = {s.x, top};
  out.bottomSize = {s.x, bottom};
  out.leftSize = {p.x + anchor.x * c.x - pivot.x * s.x + 1, height};
  out.rightSize = {(1 - anchor.x) * c.x - p.x - (1 - pivot.x) * s.x + 1, height};
  out.sidePosition = {0, (top - bottom) / 2};
  return out;
}

}  // namespace tilvane::meta::flow::tutorials
