// A paper plane carrying a vertical rocket. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class VerticalRocketPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
