// A paper plane carrying a horizontal rocket. Its work arrives with its feature.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class HorizontalRocketPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {};

}  // namespace tilvane::board
