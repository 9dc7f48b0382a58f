/*
 * Gives all eight sides an entry set to false up front, so that filling a side only flips an
 * existing entry and the count sees the true ones.
 */
#include "board/model/data/BorderInfo.h"

namespace tilvane::board {

BorderInfo::BorderInfo() {
  for (Side side : {Side::Top, Side::TopRight, Side::Right, Side::BottomRight, Side::Bottom, Side::BottomLeft,
                    Side::Left, Side::TopLeft})
    SidesFilled.Set(side, false);
}

void BorderInfo::FillSide(Side side) {
  // A side without an entry from the constructor is dropped, so the map never gains a ninth.
  if (side == Side::Null || !SidesFilled.ContainsKey(side)) return;
  SidesFilled.Set(side, true);
}

std::int32_t BorderInfo::FillCount() const {
  std::int32_t count = 0;
  for (const auto& entry : SidesFilled)
    if (entry.value) ++count;
  return count;
}

}  // namespace tilvane::board
