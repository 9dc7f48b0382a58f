// The hits of explosions. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class ExplosionHitHandler : public HitHandler {};

}  // namespace tilvane::board
