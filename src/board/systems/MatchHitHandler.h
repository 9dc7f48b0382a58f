// The hits of matched pieces and their neighbours. Its work arrives with its feature.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class MatchHitHandler : public HitHandler {};

}  // namespace tilvane::board
