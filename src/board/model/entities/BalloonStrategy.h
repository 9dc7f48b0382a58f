// A balloon shows a line towards each neighbour it is tied to; the balloon mechanic names the sides.
#pragma once
#include <span>

#include "board/model/data/Side.h"
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class BalloonStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  // Plays each side's line in list order: Right, Top, Left and Bottom on tracks 1 to 4. A diagonal or Null
  // side throws std::out_of_range naming "side"; the sides before it have been played.
  void SetupLines(std::span<const Side> sides);
};

}  // namespace tilvane::board
