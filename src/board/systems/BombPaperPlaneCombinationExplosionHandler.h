// A paper plane carrying a bomb. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class BombPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
