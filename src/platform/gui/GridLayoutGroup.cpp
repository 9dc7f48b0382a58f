/*
 * Reports the size a grid of equal cells wants, then places the children in it. The column or row
 * count comes from the constraint or from how many cells fit, and the other count follows from the
 * number of children. The width must be settled before the vertical input is calculated, since a
 * flexible grid derives its rows from it. Setting takes two passes, sizes with axis 0 and then
 * positions with axis 1.
 */
#include "platform/gui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace tilvane::gui {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  const int count = LayoutChildCount();
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = ConstraintCount();
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up, so a part-filled column counts: 7 children in 3 rows give (7 + 2) / 3 = 3
    // columns. ConstraintCount() is at least 1, so the divisor is never zero.
    minColumns = preferredColumns = (count + ConstraintCount() - 1) / ConstraintCount();
  } else {
    minColumns = 1;
    // Aims for a roughly square block: 10 children prefer ceil(3.16) = 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const auto width = [&](int columns) {
    return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - (columns > 0 ? spacing.x : 0.0f);
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = LayoutChildCount();
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = (count + ConstraintCount() - 1) / ConstraintCount();
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = ConstraintCount();
  } else {
    const float width = rectTransform().GetRect().width;
    // Spacing is added once because the last cell needs no gap: width 320, cells 100, spacing 10
    // and no padding give 330.001 / 110, so 3. The 0.001 keeps rounding from costing an exact fit
    // its last column.
    const int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    minRows = (count + cellCountX - 1) / cellCountX;
  }
  const float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - (minRows > 0 ? spacing.y : 0.0f);
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int count = LayoutChildCount();
  // With no children the clamps below would get an upper bound under their lower bound of 1.
  if (count == 0) return;
  // Sizes are set along both axes on the first pass (cells are fixed); positions need both counts, so the
  // second pass places everything.
  if (axis == 0) {
    ForEachLayoutChild([&](RectTransform& child) {
      SetChildAlongAxis(child, 0, 0.0f, cellSize.x);
      SetChildAlongAxis(child, 1, 0.0f, cellSize.y);
    });
    return;
  }
  const engine::Rect r = rectTransform().GetRect();
  int cellCountX = 1, cellCountY = 1;
  const float cellStepX = cellSize.x + spacing.x, cellStepY = cellSize.y + spacing.y;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = ConstraintCount();
    cellCountY = (count + cellCountX - 1) / cellCountX;
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = ConstraintCount();
    cellCountX = (count + cellCountY - 1) / cellCountY;
  } else {
    cellCountX = cellStepX > 0.0f ? std::max(1, static_cast<int>(std::floor((r.width - padding.Horizontal() + spacing.x + 0.001f) / cellStepX))) : count;
    cellCountY = cellStepY > 0.0f ? std::max(1, static_cast<int>(std::floor((r.height - padding.Vertical() + spacing.y + 0.001f) / cellStepY))) : count;
  }
  // Relies on the order of Corner: odd values are the right corners, values from 2 up the lower
  // ones.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualCellCountX, actualCellCountY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only cells in use count for alignment: 2 children in a row with room for 5 are aligned as a
    // block 2 wide.
    actualCellCountX = std::clamp(cellCountX, 1, count);
    actualCellCountY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
  } else {
    cellsPerMainAxis = cellCountY;
    actualCellCountY = std::clamp(cellCountY, 1, count);
    actualCellCountX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
  }
  const float requiredX = actualCellCountX * cellSize.x + (actualCellCountX - 1) * spacing.x;
  const float requiredY = actualCellCountY * cellSize.y + (actualCellCountY - 1) * spacing.y;
  const float startX = GetStartOffset(0, requiredX);
  const float startY = GetStartOffset(1, requiredY);
  int i = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirrors within the used block: from the right with 3 columns, the first child goes to x = 2.
    if (cornerX == 1) x = actualCellCountX - 1 - x;
    if (cornerY == 1) y = actualCellCountY - 1 - y;
    SetChildAlongAxis(child, 0, startX + cellStepX * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, startY + cellStepY * static_cast<float>(y), cellSize.y);
    ++i;
  });
}

}  // namespace tilvane::gui
