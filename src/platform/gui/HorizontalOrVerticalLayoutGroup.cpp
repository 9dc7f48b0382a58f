/*
 * Adds up what a row or column of children wants, then shares out the space it gets. CalcAlongAxis
 * stores the totals for an axis and SetChildrenAlongAxis reads them back, so the calculation must
 * run first. Both take child sizes from GetChildSizes, so they agree on min, preferred and
 * flexible. Along the line children follow one another; across it each is fitted to the group by
 * itself.
 */
#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace tilvane::gui {
namespace {
float At(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool childForceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    min = At(child.sizeDelta, axis);
    preferred = min;
    flexible = 0.0f;
  } else {
    min = child.LayoutMinSize(axis);
    preferred = child.LayoutPreferredSize(axis);
    flexible = child.LayoutFlexibleSize(axis);
  }
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
  // True for the axis across the line: x in a column, y in a row.
  const bool alongOtherAxis = _vertical ^ (axis == 1);
  int count = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      // The gap goes before every child but the first: three children 50 wide with spacing 10 add
      // 170.
      totalMin += min + (count > 0 ? spacing : 0.0f);
      totalPreferred += preferred + (count > 0 ? spacing : 0.0f);
      totalFlexible += flexible;
    }
    ++count;
  });
  // Keeps preferred from falling below min, which the interpolation in SetChildrenAlongAxis relies
  // on.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const engine::Rect r = rectTransform().GetRect();
  const float size = axis == 0 ? r.width : r.height;
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = _vertical ^ (axis == 1);

  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    ForEachLayoutChild([&](RectTransform& child) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // Without flexibility a child fills the inner space only up to its preferred size: innerSize
      // 300, min 50 and preferred 120 give 120. The upper bound is never below min, as std::clamp
      // requires.
      const float requiredSpace = std::clamp(innerSize, min, flexible > 0.0f ? std::max(min, size) : std::max(min, preferred));
      const float startOffset = GetStartOffset(axis, requiredSpace);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, requiredSpace);
      } else {
        const float offsetInCell = (requiredSpace - At(child.sizeDelta, axis)) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell);
      }
    });
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0.0f;
  // Space beyond preferred goes to flexible children: size 300 against 200 preferred, with a
  // flexible total of 2, gives 50 for each unit.
  const float surplusSpace = size - _totalPreferred[axis];
  if (surplusSpace > 0.0f) {
    // GetStartOffset adds the padding itself, so it is taken out of the total first.
    if (_totalFlexible[axis] == 0.0f) pos = GetStartOffset(axis, _totalPreferred[axis] - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
    else itemFlexibleMultiplier = surplusSpace / _totalFlexible[axis];
  }
  float minMaxLerp = 0.0f;
  // Between min and preferred the children grow by the same share: totals 100 and 300 in a size of
  // 200 give 0.5, so a child with 40 and 120 gets 80. Equal totals would divide by zero, so the
  // share stays 0.
  if (_totalMin[axis] != _totalPreferred[axis])
    minMaxLerp = std::clamp((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]), 0.0f, 1.0f);

  auto place = [&](RectTransform& child) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - At(child.sizeDelta, axis)) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  };
  if (!reverseArrangement) {
    ForEachLayoutChild(place);
  } else {
    // Walk the children backwards without a list: count down by index.
    const auto& children = transform().Children();
    // The index is signed so the loop can end below zero. IsLayoutChild has already checked for
    // the RectTransform dereferenced here.
    for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i)
      if (IsLayoutChild(*children[static_cast<std::size_t>(i)])) place(*children[static_cast<std::size_t>(i)]->gameObject().GetComponent<RectTransform>());
  }
}

}  // namespace tilvane::gui
