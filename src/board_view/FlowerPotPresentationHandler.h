// Flower pot backgrounds: each joins same-skin pots on its left, right and above, and shrinks away when its group
// is cleared. Reports nothing back to the board.
#pragma once

namespace tilvane::board {
class Item;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class FlowerPotPresentationHandler {
 public:
  virtual ~FlowerPotPresentationHandler() = default;
  // Which same-skin pots stand right, left and above the pot of the cell.
  struct Neighbours {
    bool right = false;
    bool left = false;
    bool top = false;
  };
  static Neighbours NeighboursOf(const board::Slot& slot);

  virtual void SetupItemBackground(const board::Slot& slot);
  virtual void DestroyItemBackground(const board::Item& pot);
};

}  // namespace tilvane::board_view
