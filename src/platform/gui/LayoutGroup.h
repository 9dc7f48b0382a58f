// Base of the layout groups: arranges the object's active children (those without LayoutElement.ignoreLayout)
// inside its rectangle less the padding, aligned by childAlignment. The group sets its children's anchors,
// positions and (where it controls them) sizes.
#pragma once
#include "platform/engine/Component.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/TextAnchor.h"

namespace tilvane::gui {

class RectTransform;

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public engine::Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }

  RectTransform& rectTransform() const;
  // Whether a child takes part in the layout (active, with a RectTransform, not ignoring layout).
  static bool IsLayoutChild(const engine::Transform& child);
  int LayoutChildCount() const;

 protected:
  void Awake() override;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where content of this size (padding excluded) starts along an axis, for the child alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Puts a child at `pos` from the top left inner corner along an axis, with `size` when given (>= 0).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);
  // Calls f(RectTransform&) for each layout child in order.
  template <class F>
  void ForEachLayoutChild(F&& f) const;

  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
};

}  // namespace tilvane::gui

#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {

template <class F>
void LayoutGroup::ForEachLayoutChild(F&& f) const {
  for (engine::Transform* child : transform().Children())
    if (IsLayoutChild(*child)) f(*child->gameObject().GetComponent<RectTransform>());
}

}  // namespace tilvane::gui
