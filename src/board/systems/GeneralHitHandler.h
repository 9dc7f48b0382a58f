// Hits requested as general hits. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class GeneralHitHandler : public HitHandler {};

}  // namespace tilvane::board
