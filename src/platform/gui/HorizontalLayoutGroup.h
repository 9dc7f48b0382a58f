// Children in a row, left to right (right to left with reverseArrangement).
#pragma once
#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

namespace tilvane::gui {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

}  // namespace tilvane::gui
