// A rainbow fired with a rocket. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class RainbowRocketCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
