// The balloon's own view part that draws its strings, as the balloon's strategy sees it. The board's views
// implement it on the balloon's view; a balloon without it draws its strings through its skeletal player.
#pragma once
#include <span>

#include "board/model/data/Side.h"

namespace tilvane::board {

class IBalloonController {
 public:
  virtual ~IBalloonController() = default;
  // Plays each side's string once, each on its own track (BalloonStrategy::LineOf); a side without a string
  // throws std::out_of_range, the sides before it having been played.
  virtual void SetupLines(std::span<const Side> sides) = 0;
};

}  // namespace tilvane::board
