// Animates two cells' stacks towards each other's positions and calls back once the animation has finished;
// it changes no board data. Until the swap animation arrives the animation takes no time: the callback runs
// at once, which is also what a simulation-only board wants.
#pragma once
#include <cstdint>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class SwapPresentationHandler {
 public:
  // isSwapRestore: the stacks go back with the restore animation.
  void HandleSwap(board::Slot& originSlot, board::Slot& destinationSlot, board::Action onComplete,
                  bool isSwapRestore) {
    (void)originSlot;
    (void)destinationSlot;
    ++(isSwapRestore ? RestoredSwaps : HandledSwaps);
    if (onComplete) onComplete();
  }

  std::int32_t HandledSwaps = 0;
  std::int32_t RestoredSwaps = 0;
};

}  // namespace tilvane::board_view
