// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets the children's
// sizes from their layout sizes (min, preferred, then a share of the rest by flexible size); otherwise they
// keep their own. childForceExpand makes every child flexible, spreading them over the free space.
#pragma once
#include "platform/gui/LayoutGroup.h"

namespace tilvane::gui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min, float& preferred,
                     float& flexible) const;

 private:
  bool _vertical;
};

}  // namespace tilvane::gui
