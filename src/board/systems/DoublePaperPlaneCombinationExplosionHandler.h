// Two paper planes fired together. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class DoublePaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
