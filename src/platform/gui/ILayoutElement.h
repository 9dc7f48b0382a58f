// What the layout pass asks of a component about the size it wants, and what it lets a component set.
//
// The pass runs per axis: bottom-up it gathers sizes (CalculateLayoutInput*, then the Min/Preferred/Flexible
// values), top-down it sets them (SetLayout*). Widths are settled before heights, so a wrapped text knows its
// width when it is asked for its height. A value below zero means "no opinion".
#pragma once

namespace tilvane::gui {

struct ILayoutElement {
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1.0f; }
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }
  virtual float MinHeight() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  // Among several elements on one object, the highest priority with an opinion wins.
  virtual int LayoutPriority() const { return 0; }
};

struct ILayoutController {
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that sets its own object's size (run before the object's rectangle is computed).
struct ILayoutSelfController : ILayoutController {};

}  // namespace tilvane::gui
