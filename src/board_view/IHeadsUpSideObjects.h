// The heads-up display's side panels as the board's presentation sees them: they slide off screen when a won
// board disappears. The level scene's canvas implements it.
#pragma once

namespace tilvane::board_view {

class IHeadsUpSideObjects {
 public:
  virtual ~IHeadsUpSideObjects() = default;
  virtual void MoveOutObjects() = 0;
};

}  // namespace tilvane::board_view
