// A rainbow fired with a bomb. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class RainbowBombCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
