// The strategy of tile kinds without behaviour of their own (oil, ivy, steam).
#pragma once
#include "board/model/entities/ITileStrategy.h"
#include "board/model/entities/TileFacade.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class DefaultTileStrategy : public ITileStrategy {
 public:
  // Made by the tile view's container, which injects the view's facade and the board's helper.
  DefaultTileStrategy() = default;
  DefaultTileStrategy(TileFacade& tileFacade, TileStrategyHelper& tileStrategyHelper)
      : _tileFacade(&tileFacade), _tileStrategyHelper(&tileStrategyHelper) {}
  void Inject(di::Injector& in) { in(_tileFacade)(_tileStrategyHelper); }

  void OnTileCreated(Tile&) override {}
  void OnSpawn() override {}
  void ChangeLayer(std::int32_t, bool) override {}
  // Tiles have no hit effect; the hit presentation is released at once.
  void PlayHitEffect(Action onComplete) override {
    if (onComplete) onComplete();
  }
  void PlayExplosionEffect(Action onComplete) override {
    _tileStrategyHelper->PlayDefaultExplosionEffect(*_tileFacade, std::move(onComplete));
  }
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }

 protected:
  TileFacade* _tileFacade = nullptr;
  TileStrategyHelper* _tileStrategyHelper = nullptr;
};

}  // namespace tilvane::board
