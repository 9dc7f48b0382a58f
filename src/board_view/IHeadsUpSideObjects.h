// The heads-up display's side panels as the board's presentation sees them: they slide off screen when a won
// board disappears. The level scene's canvas implements it and binds its transform as CoreCanvasId.
#pragma once

namespace tilvane::board_view {

// The id of the heads-up canvas's transform, under which the board's on-screen notices are made.
inline constexpr const char* CoreCanvasId = "CoreCanvas";

class IHeadsUpSideObjects {
 public:
  virtual ~IHeadsUpSideObjects() = default;
  virtual void MoveOutObjects() = 0;
};

}  // namespace tilvane::board_view
