// Shows the no-move and shuffling feedback and moves every stack to its new cell. Until its animation arrives
// with its feature, a shuffle completes at once.
#pragma once
#include <functional>
#include <vector>

#include "board/model/core/ShuffleData.h"

namespace tilvane::board_view {

class BoardShufflingPresentationHandler {
 public:
  virtual ~BoardShufflingPresentationHandler() = default;

  // Animates the moves and then calls onCompleted, which applies them to the board.
  virtual void Shuffle(const std::vector<board::ShuffleData>& shuffles, std::function<void()> onCompleted) {
    (void)shuffles;
    if (onCompleted) onCompleted();
  }
};

}  // namespace tilvane::board_view
