// The view facade of a tile, holding the tile kind's strategy.
#pragma once
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/ITileStrategy.h"

namespace tilvane::board {

class TileFacade : public EntityFacade {
 public:
  ITileStrategy* Strategy = nullptr;
  IEntityStrategy* GetEntityStrategy() const override { return Strategy; }
};

}  // namespace tilvane::board
