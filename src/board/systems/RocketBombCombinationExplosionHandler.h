// A rocket fired with a bomb. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class RocketBombCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
