// Hides the borders and the cells when the board leaves the screen. Until its presentation arrives the board
// disappears at once.
#pragma once
#include <cstdint>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board_view {

class BoardDisappearPresentationHandler {
 public:
  void DisappearBoard(board::Action onComplete) {
    ++DisappearedBoards;
    if (onComplete) onComplete();
  }

  std::int32_t DisappearedBoards = 0;
};

}  // namespace tilvane::board_view
