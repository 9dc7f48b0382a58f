// A rainbow fired with a paper plane. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class RainbowPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
