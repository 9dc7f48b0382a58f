// Children in a column, top to bottom (bottom to top with reverseArrangement).
#pragma once
#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

namespace tilvane::gui {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

}  // namespace tilvane::gui
