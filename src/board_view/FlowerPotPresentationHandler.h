// Flower pot backgrounds: each joins same-skin pots on its left, right and above, and shrinks away when its group
// is cleared. Reports nothing back to the board.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class FlowerPotPresentationHandler : public board::IFlowerPotPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IFlowerPotPresentationHandler>;

  virtual ~FlowerPotPresentationHandler() = default;
  // Which same-skin pots stand right, left and above the pot of the cell.
  struct Neighbours {
    bool right = false;
    bool left = false;
    bool top = false;
  };
  static Neighbours NeighboursOf(const board::Slot& slot);

  void SetupItemBackground(const board::Slot& slot) override;
  void DestroyItemBackground(const board::Item& pot) override;
};

}  // namespace tilvane::board_view
