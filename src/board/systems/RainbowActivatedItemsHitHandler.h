// The hits of the pieces a rainbow strikes. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class RainbowActivatedItemsHitHandler : public HitHandler {};

}  // namespace tilvane::board
