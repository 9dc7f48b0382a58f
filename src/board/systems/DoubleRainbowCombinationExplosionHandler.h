// Two rainbows fired together. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class DoubleRainbowCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
