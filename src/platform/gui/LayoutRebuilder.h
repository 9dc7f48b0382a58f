// The layout pass of a root canvas: sizes gathered bottom-up and set top-down, widths before heights, then
// positions and the maps to screen pixels. Walks the tree in place and allocates nothing.
#pragma once

namespace tilvane::engine {
class GameObject;
struct Rect;
}  // namespace tilvane::engine

namespace tilvane::gui {

class Canvas;
class RectTransform;
struct Affine2D;

class LayoutRebuilder {
 public:
  static void Rebuild(Canvas& rootCanvas);
  // Positions and screen maps of a subtree again, after something moved it during the pass (a scroll rect
  // keeping its content inside the view).
  static void RefreshPositions(RectTransform& subtreeRoot);

 private:
  static void GatherInputs(engine::GameObject& go, int axis);
  static void SetLayout(engine::GameObject& go, int axis, const engine::Rect& parentRect, bool isRoot);
  static void Finalize(engine::GameObject& go, const Affine2D& parentToScreen);
  static void SettleScrollRects(engine::GameObject& go);
};

}  // namespace tilvane::gui
