// One extra-move package of the lose popup: its price, the moves it adds and the special pieces it plants.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/ExplosionType.h"

namespace tilvane::app {

struct ExtraMoveOffer {
  std::int32_t Price = 0;
  std::int32_t Moves = 0;
  std::vector<board::ExplosionType> explosiveItemTypes;
};

}  // namespace tilvane::app
