// Shows a placement effect where a power-up is placed. Its presentation arrives with its feature; until then the
// effect is not shown.
#pragma once

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class PowerUpPlacementPresentationHandler {
 public:
  virtual ~PowerUpPlacementPresentationHandler() = default;
  // Starts the effect over the cell; the piece lands on its own timing.
  virtual void ShowPlacementEffect(board::Slot&) {}
};

}  // namespace tilvane::board_view
