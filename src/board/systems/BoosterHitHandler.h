// The hits of boosters. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class BoosterHitHandler : public HitHandler {};

}  // namespace tilvane::board
