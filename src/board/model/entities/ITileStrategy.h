// The behaviour object of a tile kind.
#pragma once
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class Tile;

class ITileStrategy : public IEntityStrategy {
 public:
  // Called once after the tile's view is set up.
  virtual void OnTileCreated(Tile& tile) = 0;
  // Called while the tile's view is set up.
  virtual void OnSpawn() = 0;
};

}  // namespace tilvane::board
