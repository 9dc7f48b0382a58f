// The spawner component of tile views. Tile views are never pooled: a destroyed tile's view object is
// destroyed with it.
#pragma once
#include <string>

#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Tile;
}

namespace tilvane::board_view {

class TileController;

class NonPoolableTileSpawner final : public engine::Component {
 public:
  // Makes the view from a template resource path.
  class Factory : public di::PlaceholderFactory<NonPoolableTileSpawner*, std::string> {};

  void Inject(di::Injector& in);

  // The view controller takes the tile, then the kind's strategy hears of it.
  void Setup(board::Tile& tile);
  void Dispose() {}

  TileController* tileController = nullptr;
};

}  // namespace tilvane::board_view
