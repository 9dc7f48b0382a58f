// Carpet fades in when it is laid.
#pragma once
#include "board/model/entities/DefaultTileStrategy.h"

namespace tilvane::board {

class CarpetTileStrategy : public DefaultTileStrategy {
 public:
  // carpetFadeInDuration: the board presentation parameter of the same name, in seconds.
  CarpetTileStrategy() = default;
  CarpetTileStrategy(TileFacade& tileFacade, TileStrategyHelper& tileStrategyHelper, float carpetFadeInDuration)
      : DefaultTileStrategy(tileFacade, tileStrategyHelper), _carpetFadeInDuration(carpetFadeInDuration) {}
  // Also takes the fade-in time from the board's presentation parameters.
  void Inject(di::Injector& in);

  void OnSpawn() override;

 private:
  float _carpetFadeInDuration = 0.0f;
};

}  // namespace tilvane::board
