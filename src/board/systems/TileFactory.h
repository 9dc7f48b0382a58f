// Makes the views of tiles from their models' templates; none on a board without views.
#pragma once
#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class Tile;

class TileFactory {
 public:
  void Inject(di::Injector& in) { in.Optional(_nonPoolableTileSpawnerFactory); }
  void CreateTile(Tile& tile);

 private:
  TileViewFactory* _nonPoolableTileSpawnerFactory = nullptr;
};

}  // namespace tilvane::board
