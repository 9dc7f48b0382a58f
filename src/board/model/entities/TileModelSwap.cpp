#include "board/model/entities/CeramicTileStrategy.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Tile.h"
#include "board/model/entities/WaterTileStrategy.h"

namespace tilvane::board {

Subscription WaterTileStrategy::SwapModelOnLayerChange(Tile& tile, Items& items) {
  // The tile raises the event only while it lives, so the handler may hold it by address.
  Tile* target = &tile;
  return tile.OnLayerChanged.Subscribe([target, &items](bool) {
    if (const TileModel* model = items.GetTileModelByType(target->Model()->tileType, target->Layer(), BeadColor::None))
      target->SetModel(*model);
  });
}

void WaterTileStrategy::Inject(di::Injector& in) { in(_items); }

void CeramicTileStrategy::Inject(di::Injector& in) {
  DefaultTileStrategy::Inject(in);
  in(_items);
}

void WaterTileStrategy::OnTileCreated(Tile& tile) { _layerChanged = SwapModelOnLayerChange(tile, *_items); }

void CeramicTileStrategy::OnTileCreated(Tile& tile) {
  _layerChanged = WaterTileStrategy::SwapModelOnLayerChange(tile, *_items);
}

}  // namespace tilvane::board
