// Two bombs fired together. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class DoubleBombCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
