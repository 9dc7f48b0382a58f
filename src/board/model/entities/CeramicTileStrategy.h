// Ceramic shows its layer through its model: each layer change swaps in the catalogue's asset for the
// new layer.
#pragma once
#include "board/model/data/Event.h"
#include "board/model/entities/DefaultTileStrategy.h"

namespace tilvane::board {

class Items;

class CeramicTileStrategy : public DefaultTileStrategy {
 public:
  CeramicTileStrategy() = default;
  CeramicTileStrategy(TileFacade& tileFacade, TileStrategyHelper& tileStrategyHelper, Items& items)
      : DefaultTileStrategy(tileFacade, tileStrategyHelper), _items(&items) {}
  void Inject(di::Injector& in);

  void OnTileCreated(Tile& tile) override;

 private:
  Items* _items = nullptr;
  Subscription _layerChanged;
};

}  // namespace tilvane::board
