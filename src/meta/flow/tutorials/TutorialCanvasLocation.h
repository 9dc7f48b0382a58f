// The geometry of the tutorial overlay, as pure functions: where a widget sits in its root canvas and how
// the blur pieces around a hole are laid out. Positions are in canvas units; no allocation beyond the
// caller's ancestor scratch.
#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::meta::flow::tutorials {

// One axis of a child rectangle placed in its parent: the point at the requested fraction and the size.
struct RectAxisLocation {
  float point = 0;
  float size = 0;
};

// One axis of a child in its parent. `p` is the parent's point at fraction `q` (the requested pivot), `s` the
// parent's span, `k` the net scale so far; then the child's anchors `a0`, `a1`, pivot `r`, anchored position
// `x`, size delta `d` and local scale `m`. Anchors are clamped to 0..1 where used.
RectAxisLocation TransformToChildRectTransform1D(float p, float s, float q, float k, float a0, float a1, float r,
                                                 float x, float d, float m);

struct RectTransformLocation {
  engine::Vector2 position;  // the target's `pivot` point relative to the canvas's `anchor` point
  engine::Vector2 size;
  engine::Vector2 scale{1, 1};  // net scale of the target
};

// Where `rect` sits in its outermost rectangle: that one, when it carries a canvas, sets the frame (its size is
// the screen in canvas units). `ancestors` is scratch the caller keeps, so a steady frame does not allocate.
RectTransformLocation GetRectTransformLocation(const gui::RectTransform& rect, engine::Vector2 anchor,
                                               engine::Vector2 pivot, std::vector<const gui::RectTransform*>& ancestors);

// The hole and the four blur pieces around it.
struct TargetedBlurLayout {
  engine::Vector2 holePosition;
  engine::Vector2 holeSize;
  engine::Vector2 horizontalPaddingSize;  // top and bottom strips
  engine::Vector2 verticalPaddingSize;    // left and right strips
  engine::Vector2 topSize;
  engine::Vector2 bottomSize;
  engine::Vector2 leftSize;
  engine::Vector2 rightSize;
  engine::Vector2 sidePosition;  // anchored position of both side pieces
};

// A hole at `position` of `size` (anchor `anchor`, pivot `pivot`) widened by `padding` on each side, on a
// canvas of `canvasSize`; each piece reaches one unit past the screen edge.
TargetedBlurLayout LayoutTargetedBlur(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                                      engine::Vector2 pivot, engine::Vector2 padding, engine::Vector2 canvasSize);

}  // namespace tilvane::meta::flow::tutorials
