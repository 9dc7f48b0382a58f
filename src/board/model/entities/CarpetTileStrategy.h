// Carpet fades in when it is laid.
#pragma once
#include "board/model/entities/DefaultTileStrategy.h"

namespace tilvane::board {

class CarpetTileStrategy : public DefaultTileStrategy {
 public:
  // carpetFadeInDuration: the board presentation parameter of the same name, in seconds.
  CarpetTileStrategy(TileFacade& tileFacade, TileStrategyHelper& tileStrategyHelper, float carpetFadeInDuration)
      : DefaultTileStrategy(tileFacade, tileStrategyHelper), _carpetFadeInDuration(carpetFadeInDuration) {}

  void OnSpawn() override;

 private:
  float _carpetFadeInDuration;
};

}  // namespace tilvane::board
