// Children in cells of cellSize, filled row by row (or column by column) from startCorner. The number of
// columns (or rows) is fixed by the constraint, or fits the rectangle's width.
#pragma once
#include "platform/engine/Math.h"
#include "platform/gui/LayoutGroup.h"

namespace tilvane::gui {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  engine::Vector2 cellSize{100.0f, 100.0f};
  engine::Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace tilvane::gui
