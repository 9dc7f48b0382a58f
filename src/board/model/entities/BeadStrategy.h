// The strategy of the beads: the default behaviour.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class BeadStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;
};

}  // namespace tilvane::board
