// The rectangle of a widget: anchors in its parent's rectangle, a pivot, a size and a position.
//
// Canvas space is measured in the canvas's reference units (screen pixels divided by the canvas's scale
// factor). The layout pass of the root canvas (run when anything it reads has changed) computes every
// rectangle, writes the widget's Transform local position from its anchored position, and caches the map to
// screen pixels used for drawing and hit-testing. Moving the Transform directly (a tween on the local
// position) moves the anchored position by the same amount at the next layout: the two are views of one value.
#pragma once
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/gui/Affine2D.h"

namespace tilvane::engine {
class Camera;
}

namespace tilvane::gui {

class LayoutRebuilder;

class RectTransform final : public engine::Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 sizeDelta{100.0f, 100.0f};
  engine::Vector2 anchoredPosition;

  // The rectangle in local space (relative to the pivot), in canvas units, as of the last layout.
  engine::Rect GetRect() const { return _rect; }
  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  void GetWorldCorners(std::array<engine::Vector2, 4>& corners) const;
  // The axis-aligned screen rectangle around the corners.
  engine::Rect GetScreenRect() const;
  engine::Vector2 ScreenCenter() const;
  // The point of the world plane z = 0 under the rectangle's centre as `camera` sees it: where an effect of the
  // world meets a widget of a screen-space canvas.
  engine::Vector3 CenterInWorld(const engine::Camera& camera) const;
  bool ContainsScreenPoint(engine::Vector2 screen) const;
  // A screen point in this rectangle's local space (relative to the pivot, canvas units).
  engine::Vector2 ScreenToLocalPoint(engine::Vector2 screen) const;
  // Local space to screen pixels, as of the last layout.
  const Affine2D& LocalToScreen() const { return _localToScreen; }

  // Size in canvas units along an axis with the anchors kept (changes sizeDelta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both at one edge of the parent, inset from it, with this size along that edge's axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Fills the parent: anchors at its corners, no size difference, no offset.
  void StretchToParent();
  // Layout sizes along an axis (0 horizontal, 1 vertical) as gathered by the last layout pass.
  float LayoutMinSize(int axis) const { return _layoutMin[axis & 1]; }
  float LayoutPreferredSize(int axis) const { return _layoutPreferred[axis & 1]; }
  float LayoutFlexibleSize(int axis) const { return _layoutFlexible[axis & 1]; }

  // The object's RectTransform, added when missing; widgets call this from Awake.
  static RectTransform& Of(engine::GameObject& go);

 private:
  friend class LayoutRebuilder;

  // Along one axis: the rectangle from the parent's rectangle, anchors and size.
  void UpdateRectAxis(int axis, const engine::Rect& parentRect);
  // The local position from the anchored position; folds in any direct move of the Transform first.
  void ApplyPosition();

  engine::Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
  engine::Rect _parentRect{};
  Affine2D _localToScreen;
  engine::Vector2 _writtenLocal;
  bool _hasWritten = false;
  // The root canvas whose pass placed it last (its instance id; 0 when placed outside a pass).
  std::uint64_t _laidOutBy = 0;

  // Layout inputs along each axis, gathered bottom-up by the layout pass.
  float _layoutMin[2] = {0, 0};
  float _layoutPreferred[2] = {0, 0};
  float _layoutFlexible[2] = {0, 0};
};

}  // namespace tilvane::gui
