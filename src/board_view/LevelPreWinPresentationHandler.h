// Shows the level-complete picture and the skip button of the win sequence. Until its presentation arrives
// it takes no time: the sequence completes at once, which is also what a simulation-only board wants.
#pragma once
#include <cstdint>
#include <utility>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board_view {

class LevelPreWinPresentationHandler {
 public:
  // skipAction: the player tapped to skip the sequence.
  void HandleGamePreWin(board::Action skipAction, board::Action onComplete) {
    ++HandledPreWins;
    LastSkipAction = std::move(skipAction);
    if (onComplete) onComplete();
  }

  std::int32_t HandledPreWins = 0;
  board::Action LastSkipAction;
};

}  // namespace tilvane::board_view
