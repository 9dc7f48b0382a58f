/*
 * Each layout pass reads the box's size and child count, has ChooseShape pick columns and rows,
 * derives one scale from them, then places the children row by row around the box's centre. Update
 * repeats the pass when its remembered size or count no longer matches, or during the opening
 * period that OnEnable starts. UpdateLayout can also be called directly and looks up the rectangle
 * itself if Start has not run yet.
 */
#include "ui/kit/DynamicGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {
namespace {

// Compared with squared distances, so it stands for a difference of about 1e-5 units.
constexpr float SameSizeEpsilon = 1e-10f;

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The grid's shape: along the box's long side as many items as its proportions allow for each count across
// the short side, the first count that holds n, then trimmed while one line fewer still holds them.
void ChooseShape(float width, float height, float itemWidth, float itemHeight, int n, int maxColumns, int& columns,
                 int& rows) {
  columns = 1;
  rows = 1;
  if (width < height) {
    if (maxColumns >= 2) {
      do {
        // For a 300 x 600 box, 100 x 100 items and n = 5, one column gives 2 rows (2 places), then
        // two columns give 4 rows (8 places), and the search stops at 2 x 4.
        rows = static_cast<int>(std::floor((height / itemHeight) / (width / itemWidth) * static_cast<float>(columns)));
        if (columns * rows < n) ++columns;
        else break;
      } while (columns < maxColumns);
    }
    if (rows == 0) rows = 1;
    while (columns > 1 && (columns - 1) * rows >= n) --columns;
    // A single column needs just one row per child: a 100 x 600 box with three square items of 100
    // goes from 6 rows to 3, which leaves more height for the scale.
    if (columns == 1 && n > 0) rows = n;
    return;
  }
  if (maxColumns >= 2) {
    do {
      columns = static_cast<int>(std::floor((width / itemWidth) / (height / itemHeight) * static_cast<float>(rows)));
      if (rows * columns < n) ++rows;
      else break;
    } while (rows < maxColumns);
  }
  if (columns == 0) columns = 1;
  while (rows > 1 && (rows - 1) * columns >= n) --rows;
  if (rows == 1 && n > 0) columns = n;
}

}  // namespace

void DynamicGridLayoutGroup::OnEnable() { _enableTime = core::Time::CurrentTime(); }

void DynamicGridLayoutGroup::Start() {
  _rect = gameObject().GetComponent<gui::RectTransform>();
  UpdateLayout();
}

void DynamicGridLayoutGroup::Update() {
  if (_rect == nullptr) return;
  const engine::Vector2 size = _rect->sizeDelta;
  const int children = transform().ChildCount();
  // All three must hold to skip the frame: same size, same count, and the opening period over.
  if (SquaredDistance(size, _lastContainerSize) < SameSizeEpsilon && children == _lastChildrenCount &&
      core::Time::CurrentTime() - _enableTime > initialContinuousUpdateTime)
    return;
  UpdateLayout();
  _lastContainerSize = size;
  _lastChildrenCount = children;
}

void DynamicGridLayoutGroup::UpdateLayout() {
  if (_rect == nullptr) _rect = gameObject().GetComponent<gui::RectTransform>();
  if (_rect == nullptr) return;
  if (SquaredDistance(_rect->anchorMin, _rect->anchorMax) >= SameSizeEpsilon) return;
  const float width = _rect->sizeDelta.x, height = _rect->sizeDelta.y;
  const float w = itemSize.x, h = itemSize.y;
  if (width == 0.0f || height == 0.0f || w == 0.0f || h == 0.0f || maxScale == 0.0f || maxColumns == 0) return;
  const int n = transform().ChildCount();
  int columns = 1, rows = 1;
  ChooseShape(width, height, w, h, n, maxColumns, columns, rows);
  // The tighter side decides: 2 x 4 items of 100 in a 300 x 600 box could grow to 1.5 both ways,
  // but a maxScale of 1 keeps them at 1.
  const float scale = std::min({maxScale, width / static_cast<float>(columns) / w, height / static_cast<float>(rows) / h});
  _columns = columns;
  _rows = rows;
  _scale = scale;
  if (n == 0) return;

  const int fullRow = std::min(columns, n);
  const int lastRowCount = n % columns;
  const int rowCount = (n + columns - 1) / columns;
  const float stepX = scale * w, stepY = scale * h;
  // Uses the rows really filled, not the chosen shape, so the block stays centred: three rows with
  // a step of 100 sit at 100, 0 and -100.
  const float topY = static_cast<float>(rowCount - 1) * stepY / 2.0f;
  for (int i = 0; i < n; ++i) {
    engine::Transform* child = transform().GetChild(i);
    const int row = i / columns, column = i % columns;
    const bool shortLastRow = lastRowCount != 0 && row == rowCount - 1 && centerLastRow;
    const int countInRow = shortLastRow ? lastRowCount : fullRow;
    // Three items with a step of 100 stand at -100, 0 and 100; a centred last row of two stands at
    // -50 and 50. Without centring the row starts at -100, under the first column.
    const float x = stepX * static_cast<float>(1 - countInRow) / 2.0f + stepX * static_cast<float>(column);
    const float y = topY - stepY * static_cast<float>(row);
    child->SetLocalScale({scale, scale, scale});
    if (auto* rect = child->gameObject().GetComponent<gui::RectTransform>()) {
      // Anchoring to the centre makes the position count from the middle of the box, as x and y
      // do.
      rect->anchorMin = {0.5f, 0.5f};
      rect->anchorMax = {0.5f, 0.5f};
      rect->anchoredPosition = {x, y};
    } else {
      child->SetLocalPosition({x, y, child->LocalPosition().z});
    }
  }
}

}  // namespace tilvane::ui
