// Water swaps its model per layer like ceramic, and disappears without an explosion.
#pragma once
#include "board/model/data/Event.h"
#include "board/model/entities/ITileStrategy.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class Items;

class WaterTileStrategy : public ITileStrategy {
 public:
  WaterTileStrategy() = default;
  explicit WaterTileStrategy(Items& items) : _items(&items) {}
  void Inject(di::Injector& in);

  void OnTileCreated(Tile& tile) override;
  void OnSpawn() override {}
  void ChangeLayer(std::int32_t, bool) override {}
  void PlayHitEffect(Action onComplete) override {
    if (onComplete) onComplete();
  }
  void PlayExplosionEffect(Action onComplete) override {
    if (onComplete) onComplete();
  }
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }

  // Subscribes the model swap of ceramic and water to the tile's layer changes.
  static Subscription SwapModelOnLayerChange(Tile& tile, Items& items);

 private:
  Items* _items = nullptr;
  Subscription _layerChanged;
};

}  // namespace tilvane::board
