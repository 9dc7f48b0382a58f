// The root of a widget tree, drawn over the world as a screen-space overlay.
//
// A root canvas covers the screen: its rectangle is the screen size divided by its scale factor (from a
// CanvasScaler on the same object, else `scaleFactor`). Canvases draw by sortingOrder, lower first; a canvas
// nested in another draws as part of it unless it sets overrideSorting. Within a canvas, later siblings draw
// on top of earlier ones. Each root canvas is laid out in its LateUpdate, and again before drawing and before a
// press is hit-tested (so tweens that ran after LateUpdate are seen), but only when something its layout
// reads has changed (see LayoutRebuilder): a canvas left alone costs a check of its tree and no pass.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {

class Graphic;
class RectTransform;

// One graphic in drawing order, with what its canvas groups and masks made of it.
struct UIDrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;  // the product of the canvas groups above it
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hasClip = false;
  engine::Rect clip;  // screen pixels, when hasClip
};

class Canvas final : public engine::Component {
 public:
  // The world drawing layer a canvas shown over the board belongs to.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // For a nested canvas: sort on its own sortingOrder instead of drawing as part of its parent canvas.
  bool overrideSorting = false;
  // Used when the object has no enabled CanvasScaler.
  float scaleFactor = 1.0f;

  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  // The scale in force: the CanvasScaler's for the screen size, else scaleFactor.
  float EffectiveScaleFactor() const;
  // The order this canvas sorts by (its own, or its parent canvas's when it does not override).
  int RenderOrder() const;

  // Lays out every enabled root canvas whose layout may have changed, now. Allocates nothing once the widget
  // trees stop changing shape.
  static void ForceUpdateCanvases();
  // Every visible graphic of every canvas, back to front. `out` is cleared and refilled; its storage is kept.
  static void BuildDrawList(std::vector<UIDrawItem>& out);
  // The enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& AllCanvases();

  // How many times this canvas has been laid out, for tests and tools.
  std::uint64_t LayoutPasses() const { return _layoutPasses; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class LayoutRebuilder;
  // What its last pass read (see LayoutRebuilder), and whether that pass changed none of it.
  std::vector<std::uint32_t> _layoutInputs;
  bool _layoutSettled = false;
  std::uint64_t _layoutPasses = 0;
};

}  // namespace tilvane::gui
