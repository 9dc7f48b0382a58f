// Hits requested by the mechanics. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class MechanicHitHandler : public HitHandler {};

}  // namespace tilvane::board
