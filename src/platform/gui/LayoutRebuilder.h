// The layout pass of a root canvas: sizes gathered bottom-up and set top-down, widths before heights, then
// positions and the maps to screen pixels. Walks the tree in place and allocates nothing.
//
// A canvas is laid out again only when something the pass reads has changed since its last pass: the tree's
// shape (objects made, destroyed, moved, shown, hidden or reordered; components added, enabled or disabled),
// a rectangle, a Transform's placement, a label's text or style, a layout group, element, fitter or scroll
// rect's settings, the screen or the canvas's scale. The pass's own writes (a group placing its children, a
// fitter sizing its object) count as changes too, so a canvas is laid out until a pass leaves everything as
// it found it, which is what laying it out every frame would settle on. A layout component of a class the
// check does not know makes its canvas lay out every time.
#pragma once
#include <cstdint>
#include <vector>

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
  // Rebuild when anything the pass reads has changed, or the last pass still moved something; true when it
  // laid the canvas out.
  static bool RebuildIfChanged(Canvas& rootCanvas);
  // Positions and screen maps of a subtree again, after something moved it during the pass (a scroll rect
  // keeping its content inside the view).
  static void RefreshPositions(RectTransform& subtreeRoot);

 private:
  static void GatherInputs(engine::GameObject& go, int axis);
  static void SetLayout(engine::GameObject& go, int axis, const engine::Rect& parentRect, bool isRoot);
  static void Finalize(engine::GameObject& go, const Affine2D& parentToScreen, std::uint64_t canvasId);
  static void SettleScrollRects(engine::GameObject& go);
  // Writes down everything the pass over `rootCanvas` reads; false when it meets a layout component it
  // cannot describe.
  static bool WriteInputs(Canvas& rootCanvas, std::vector<std::uint32_t>& out);
  static bool WriteNodeInputs(const engine::GameObject& go, std::uint32_t depth, std::vector<std::uint32_t>& out);
};

}  // namespace tilvane::gui
