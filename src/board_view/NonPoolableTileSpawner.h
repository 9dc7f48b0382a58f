// The spawner component of tile views. Tile views are never pooled: a destroyed tile's view object is
// destroyed with it.
#pragma once
#include <string>

#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Tile;
}

namespace tilvane::board_view {

class TileController;

class NonPoolableTileSpawner final : public engine::Component, public board::ITileView {
 public:
  void Inject(di::Injector& in);

  // The view controller takes the tile, then the kind's strategy hears of it.
  void Setup(board::Tile& tile) override;
  void Dispose() {}

  TileController* tileController = nullptr;
};

}  // namespace tilvane::board_view
