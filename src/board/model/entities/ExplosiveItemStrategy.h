// The strategy of explosives.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class ExplosiveItemStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;
};

}  // namespace tilvane::board
