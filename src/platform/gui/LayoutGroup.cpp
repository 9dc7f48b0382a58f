/*
 * Supplies what layout groups share: which children take part, the stored size totals and the
 * arithmetic that places a child. A derived group stores its totals through SetLayoutInputForAxis,
 * asks GetStartOffset where its content begins and passes positions to SetChildAlongAxis. Axis 0
 * is x and axis 1 is y, also as the index into the totals.
 */
#include "platform/gui/LayoutGroup.h"

#include "platform/gui/LayoutElement.h"

namespace tilvane::gui {
namespace {
float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

bool LayoutGroup::IsLayoutChild(const engine::Transform& child) {
  const engine::GameObject& go = child.gameObject();
  if (!go.ActiveInHierarchy() || go.IsDestroying() || !go.GetComponent<RectTransform>()) return false;
  // One enabled LayoutElement with ignoreLayout is enough to leave the child out; a disabled one
  // has no say.
  for (const auto& c : go.Components())
    if (auto* element = engine::ComponentCast<LayoutElement>(c.get()); element && element->Enabled() && !element->IsDestroying() && element->ignoreLayout)
      return false;
  return true;
}

int LayoutGroup::LayoutChildCount() const {
  int n = 0;
  for (const engine::Transform* child : transform().Children()) n += IsLayoutChild(*child) ? 1 : 0;
  return n;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const engine::Rect r = rectTransform().GetRect();
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
  const float available = axis == 0 ? r.width : r.height;
  const float surplus = available - required;
  // Width 400, padding 10 on each side and 300 required leave a surplus of 80, so a fraction of
  // 0.5 starts at 10 + 40 = 50.
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // Children hang from the group's top left corner; pos runs right along x and down along y.
  At(child.anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
  At(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  // A negative size means the child keeps its own, which is still needed below for the pivot.
  if (size >= 0.0f) At(child.sizeDelta, axis) = size;
  else size = At(child.sizeDelta, axis);
  // Moves from the child's edge to its pivot, with y negated: pos 20, size 100 and pivot 0.5 give
  // y = -70.
  if (axis == 0) child.anchoredPosition.x = pos + size * child.pivot.x;
  else child.anchoredPosition.y = -pos - size * (1.0f - child.pivot.y);
}

}  // namespace tilvane::gui
